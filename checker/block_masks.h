// The bit masks of one 64-byte block, and the table-lookup classifier any processor runs.
#pragma once

#include <array>
#include <cstdint>

namespace tolven {

// The bytes of one 64-byte block that matter to the scan, bit i standing
// for byte i. `semicolon` and `for_r` (an "r" after "fo") are filled in
// only for analysis mode.
struct BlockMasks {
    std::uint64_t newline;
    std::uint64_t star;
    std::uint64_t slash;
    std::uint64_t double_quote;
    std::uint64_t single_quote;
    std::uint64_t open_paren;
    std::uint64_t close_paren;
    std::uint64_t open_bracket;
    std::uint64_t close_bracket;
    std::uint64_t open_brace;
    std::uint64_t close_brace;
    std::uint64_t semicolon;
    std::uint64_t for_r;
};

// What analysis mode needs of a block of ordinary text: every byte that may
// do more than count (the nine characters of kEventChars, the star of "/*"
// and the "r" of "for"), and the newlines.
struct EventMasks {
    std::uint64_t events;
    std::uint64_t newline;
};

inline constexpr char kEventChars[] = "\"'()[]{};";

// The classifier every processor can run: a table lookup per byte. `p`
// must have two readable bytes before it (for "fo").
struct PortableMasks {
    enum Class : std::uint8_t {
        kOther,
        kNewline,
        kStar,
        kSlash,
        kDoubleQuote,
        kSingleQuote,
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

    template <bool Analyze>
    static BlockMasks classify(const std::uint8_t* p) {
        std::uint64_t m[kClasses] = {};
        for (int i = 0; i < 64; ++i) m[kClassOf[p[i]]] |= std::uint64_t{1} << i;
        BlockMasks b{m[kNewline],
                     m[kStar],
                     m[kSlash],
                     m[kDoubleQuote],
                     m[kSingleQuote],
                     m[kOpenParen],
                     m[kCloseParen],
                     m[kOpenBracket],
                     m[kCloseBracket],
                     m[kOpenBrace],
                     m[kCloseBrace],
                     0,
                     0};
        if constexpr (Analyze) {
            b.semicolon = m[kSemicolon];
            const std::uint64_t after_o = (m[kO] << 1) | (p[-1] == 'o' ? 1 : 0);
            const std::uint64_t after_fo =
                (m[kF] << 2) | (p[-1] == 'f' ? 2 : 0) | (p[-2] == 'f' ? 1 : 0);
            b.for_r = m[kR] & after_o & after_fo;
        }
        return b;
    }

    static EventMasks events(const std::uint8_t* p) {
        const BlockMasks b = classify<true>(p);
        const std::uint64_t after_slash = (b.slash << 1) | (p[-1] == '/' ? 1 : 0);
        return {b.double_quote | b.single_quote | b.open_paren | b.close_paren | b.open_bracket |
                    b.close_bracket | b.open_brace | b.close_brace | b.semicolon | b.for_r |
                    (b.star & after_slash),
                b.newline};
    }
};

}  // namespace tolven
