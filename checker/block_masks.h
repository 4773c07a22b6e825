// The bit masks of one 64-byte block, and the table-lookup classifier any processor runs.
#pragma once

#include <array>
#include <cstdint>

namespace tolven {

// Bit i stands for byte i of the block.
//
// The bytes that move the text state: openers and closers of quoted text
// and comments, and the backslashes that escape a quote.
struct TextMasks {
    std::uint64_t newline;
    std::uint64_t star;
    std::uint64_t slash;
    std::uint64_t double_quote;
    std::uint64_t single_quote;
    std::uint64_t backslash;
};

// The balance characters, counted in ordinary text without analysis.
struct BalanceMasks {
    std::uint64_t open_paren;
    std::uint64_t close_paren;
    std::uint64_t open_bracket;
    std::uint64_t close_bracket;
    std::uint64_t open_brace;
    std::uint64_t close_brace;
};

// The characters that analysis mode takes one by one in ordinary text: the
// balance characters, ";" and the "r" of "for". Every other character of
// ordinary text leaves the rules as they are.
inline constexpr char kEventChars[] = "()[]{};";

// The balances of the ordinary text of many blocks, added up with popcounts.
template <class Masks>
struct PopcountTally {
    std::int64_t parens = 0;
    std::int64_t brackets = 0;
    std::int64_t braces = 0;

    static std::int64_t count(std::uint64_t bits) { return __builtin_popcountll(bits); }
    // The balance characters of `block` among `bits`.
    void add(const typename Masks::Block& block, std::uint64_t bits) {
        const BalanceMasks b = Masks::balances(block);
        parens += count(b.open_paren & bits) - count(b.close_paren & bits);
        brackets += count(b.open_bracket & bits) - count(b.close_bracket & bits);
        braces += count(b.open_brace & bits) - count(b.close_brace & bits);
    }
    // Adds the balances so far to the three counts and starts again.
    void take(std::int64_t& to_parens, std::int64_t& to_brackets, std::int64_t& to_braces) {
        to_parens += parens;
        to_brackets += brackets;
        to_braces += braces;
        parens = brackets = braces = 0;
    }
};

// A classifier supplies, for the block at p:
//   Block load(p);  text(block) -> TextMasks;  balances(block) -> BalanceMasks;
//   events(block) -> the kEventChars bytes and the "r" of "for" ("fo" may
//   lie in the two bytes before p, which must be readable);
//   Tally: add(block, bits) adds up the balances of the bytes among bits, take(...) hands
//   them over.
//
// This one, for any processor, looks every byte up in a table.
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

    static constexpr std::array<std::uint8_t, 256> kClassOf = [] {
        std::array<std::uint8_t, 256> of{};
        of['\n'] = kNewline;
        of['*'] = kStar;
        of['/'] = kSlash;
        of['"'] = kDoubleQuote;
        of['\''] = kSingleQuote;
        of['\\'] = kBackslash;
        of['('] = kOpenParen;
        of[')'] = kCloseParen;
        of['['] = kOpenBracket;
        of[']'] = kCloseBracket;
        of['{'] = kOpenBrace;
        of['}'] = kCloseBrace;
        of[';'] = kSemicolon;
        of['r'] = kR;
        of['o'] = kO;
        of['f'] = kF;
        return of;
    }();

    struct Block {
        std::uint64_t m[kClasses];
        const std::uint8_t* p;
    };
    using Tally = PopcountTally<PortableMasks>;

    static Block load(const std::uint8_t* p) {
        Block b{{}, p};
        for (int i = 0; i < 64; ++i) b.m[kClassOf[p[i]]] |= std::uint64_t{1} << i;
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
        const std::uint64_t after_fo =
            (b.m[kF] << 2) | (b.p[-1] == 'f' ? 2 : 0) | (b.p[-2] == 'f' ? 1 : 0);
        return b.m[kOpenParen] | b.m[kCloseParen] | b.m[kOpenBracket] | b.m[kCloseBracket] |
               b.m[kOpenBrace] | b.m[kCloseBrace] | b.m[kSemicolon] |
               (b.m[kR] & after_o & after_fo);
    }
};

}  // namespace tolven
