// The block classifier that any processor runs: a table lookup per byte.
#pragma once

#include <cstdint>

#include "block_masks.h"
#include "byte_classes.h"
#include "isa_namespace.h"

namespace tolven::TOLVEN_ISA {

// Sorts 64 bytes at a time into one 64-bit mask per character class, where bit i stands for byte
// i. load does the whole classification once; text, balances and events then only pick or combine
// the finished masks. A Block keeps the pointer it was loaded from, and events reads the two bytes
// before it, so these must be readable even for the first block.
struct PortableMasks {
    enum Class : std::uint8_t {
        kOther,
        kNewline,
        kStar,
        kSlash,
        kDoubleQuote,
        kSingleQuote,
        kBackslash,
        kOpenParen,
        kCloseParen,
        kOpenBracket,
        kCloseBracket,
        kOpenBrace,
        kCloseBrace,
        kSemicolon,
        kR,
        kO,
        kF,
        kClasses
    };

    static constexpr ByteClasses kClassOf = [] {
        ByteClasses t{};
        t.set('\n', kNewline);
        t.set('*', kStar);
        t.set('/', kSlash);
        t.set('"', kDoubleQuote);
        t.set('\'', kSingleQuote);
        t.set('\\', kBackslash);
        t.set('(', kOpenParen);
        t.set(')', kCloseParen);
        t.set('[', kOpenBracket);
        t.set(']', kCloseBracket);
        t.set('{', kOpenBrace);
        t.set('}', kCloseBrace);
        t.set(';', kSemicolon);
        t.set('r', kR);
        t.set('o', kO);
        t.set('f', kF);
        return t;
    }();

    struct Block {
        std::uint64_t m[kClasses];
        const std::uint8_t* p;
    };

    static Block load(const std::uint8_t* p) {
        Block b{{}, p};
        // Each byte sets one bit in one mask, kOther included, so the masks never overlap and the
        // loop needs no branch on the byte.
        for (int i = 0; i < 64; ++i) b.m[kClassOf.of[p[i]]] |= std::uint64_t{1} << i;
        return b;
    }
    static TextMasks text(const Block& b) {
        return {b.m[kNewline],     b.m[kStar],        b.m[kSlash],
                b.m[kDoubleQuote], b.m[kSingleQuote], b.m[kBackslash]};
    }
    static BalanceMasks balances(const Block& b) {
        return {b.m[kOpenParen],    b.m[kCloseParen], b.m[kOpenBracket],
                b.m[kCloseBracket], b.m[kOpenBrace],  b.m[kCloseBrace]};
    }
    static std::uint64_t events(const Block& b) {
        const std::uint64_t after_o = (b.m[kO] << 1) | (b.p[-1] == 'o' ? 1 : 0);
        // An r counts only with o one byte and f two bytes before it. With f as the last byte of
        // the previous block, o at 0 and r at 1, p[-1] supplies bit 1 here and the shifted o mask
        // supplies bit 1 of after_o.
        const std::uint64_t after_fo =
            (b.m[kF] << 2) | (b.p[-1] == 'f' ? 2 : 0) | (b.p[-2] == 'f' ? 1 : 0);
        return b.m[kOpenParen] | b.m[kCloseParen] | b.m[kOpenBracket] | b.m[kCloseBracket] |
               b.m[kOpenBrace] | b.m[kCloseBrace] | b.m[kSemicolon] |
               (b.m[kR] & after_o & after_fo);
    }
};

}  // namespace tolven::TOLVEN_ISA
