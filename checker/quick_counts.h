// The packed counters of the analysis: the open counts that the common
// characters of ordinary text touch, kept out of the state between the
// characters that need the full rules.
#pragma once

#include <cstddef>
#include <cstdint>

#include "byte_classes.h"
#include "isa_namespace.h"
#include "scan_state.h"

namespace tolven::TOLVEN_ISA {

// The layout of the word that packs the three open counts, and the rules
// of each character class. The tables are plain arrays: std::array's
// accessors are std's, shared by every instruction set's copy.
namespace quick {

inline constexpr int kBracketShift = 21;
inline constexpr int kParenShift = 42;
inline constexpr std::uint64_t kField = (std::uint64_t{1} << 21) - 1;
// A field at half its room or more; a block adds at most 64.
inline constexpr std::uint64_t kHalf = std::uint64_t{1} << 20;
inline constexpr std::uint64_t kBig = kHalf | (kHalf << kBracketShift) | (kHalf << kParenShift);

// Counting is all the rules would do with a character when
// (word & mask) - low <= span, unsigned; then word += delta.
struct Rule {
    std::uint64_t mask;
    std::uint64_t low;
    std::uint64_t span;
    std::uint64_t delta;
};
enum Class : std::uint8_t {
    kOther,
    kOpenParen,
    kCloseParen,
    kOpenBracket,
    kCloseBracket,
    kSemicolon,
    kOpenBrace,
    kCloseBrace,
    kClasses
};
inline constexpr ByteClasses kClassOf = [] {
    ByteClasses t{};
    t.set('(', kOpenParen);
    t.set(')', kCloseParen);
    t.set('[', kOpenBracket);
    t.set(']', kCloseBracket);
    t.set(';', kSemicolon);
    t.set('{', kOpenBrace);
    t.set('}', kCloseBrace);
    return t;
}();
struct Rules {
    Rule of[kClasses];
};
inline constexpr Rule kNever = {0, 1, 0, 0};
// Why these hold: after every character of ordinary text no open count
// is below 0, and forcount is 0 whenever openparens is. So a ( says
// nothing unless "for" came before it, a ) unless it has no ( or closes
// a for statement, a ] unless it has no [, and a ; or a brace unless a (
// or [ is open (or a } has no {). Every other character but the "r" of
// "for" leaves the rules as they are.
constexpr Rules rules(bool forseen, bool watching_for) {
    const std::uint64_t one_paren = std::uint64_t{1} << kParenShift;
    const std::uint64_t one_bracket = std::uint64_t{1} << kBracketShift;
    const std::uint64_t any = ~std::uint64_t{0};
    // The largest word: openparens's field is the highest.
    const std::uint64_t top = (kField << kParenShift) | (any >> (64 - kParenShift));
    // A ) closes nothing the rules look at while openparens stays above
    // 0, or at 0 when no for statement is watched.
    const std::uint64_t least_parens = watching_for ? 2 : 1;
    Rules r{};
    r.of[kOther] = kNever;
    r.of[kOpenParen] = forseen ? kNever : Rule{0, 0, 0, one_paren};
    r.of[kCloseParen] = {any, least_parens * one_paren, top - least_parens * one_paren,
                         0 - one_paren};
    r.of[kOpenBracket] = {0, 0, 0, one_bracket};
    r.of[kCloseBracket] = {kField << kBracketShift, one_bracket,
                           (kField << kBracketShift) - one_bracket, 0 - one_bracket};
    // Nothing open but braces.
    r.of[kSemicolon] = {any, 0, kField, 0};
    r.of[kOpenBrace] = {any, 0, kField, 1};
    r.of[kCloseBrace] = {any, 1, kField - 1, 0 - std::uint64_t{1}};
    return r;
}
// The row for counts too large to pack: every character takes the full
// rules, and nothing is counted here.
inline constexpr int kUnpacked = 4;
inline constexpr Rules kRules[5] = {
    rules(false, false), rules(false, true), rules(true, false), rules(true, true),
    Rules{{kNever, kNever, kNever, kNever, kNever, kNever, kNever, kNever}}};

}  // namespace quick

// Quick characters move each file balance as they move its open count, so
// the balances are brought up to date from the open counts' change.
//
// The three open counts share one word, a field of 21 bits each (openbraces
// lowest, then openbrackets, then openparens), so that a character moves
// them with one add and its test is one range check on the word. Counts
// that could outgrow their field send every character to the full rules
// instead (see fits).
struct QuickCounts {
    std::uint64_t word;
    const quick::Rule* table;  // one row of quick::kRules, by forseen and forcount

    explicit QuickCounts(const scanstate& s) { load(s); }
    static bool fits(std::int64_t count) {
        return count >= 0 && static_cast<std::uint64_t>(count) < quick::kHalf;
    }
    void load(const scanstate& s) {
        if (fits(s.openparens) && fits(s.openbrackets) && fits(s.openbraces)) {
            word = static_cast<std::uint64_t>(s.openbraces) |
                   static_cast<std::uint64_t>(s.openbrackets) << quick::kBracketShift |
                   static_cast<std::uint64_t>(s.openparens) << quick::kParenShift;
            table = quick::kRules[(s.forseen ? 2 : 0) + (s.forcount != 0 ? 1 : 0)].of;
        } else {
            word = 0;
            table = quick::kRules[quick::kUnpacked].of;
        }
    }
    void store(scanstate& s) const {
        if (table == quick::kRules[quick::kUnpacked].of) return;
        const auto openparens = static_cast<std::int64_t>(word >> quick::kParenShift);
        const auto openbrackets =
            static_cast<std::int64_t>((word >> quick::kBracketShift) & quick::kField);
        const auto openbraces = static_cast<std::int64_t>(word & quick::kField);
        s.parens += openparens - s.openparens;
        s.brackets += openbrackets - s.openbrackets;
        s.braces += openbraces - s.openbraces;
        s.openparens = openparens;
        s.openbrackets = openbrackets;
        s.openbraces = openbraces;
    }
    // Before each block's events: whether a field may overflow in it.
    bool big() const { return (word & quick::kBig) != 0; }

    // Counts `c` and returns true when counting is all the rules would do
    // with it.
    bool step(int c) {
        const quick::Rule& rule =
            table[quick::kClassOf.of[std::size_t{static_cast<std::uint8_t>(c)}]];
        if ((word & rule.mask) - rule.low > rule.span) return false;
        word += rule.delta;
        return true;
    }
};

}  // namespace tolven::TOLVEN_ISA
