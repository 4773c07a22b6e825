#pragma once

// The scan over a buffer 64 bytes at a time. Most bytes change nothing, so
// each block is first turned into bit masks of the bytes that matter; the
// state machine then jumps from one such byte to the next, and newlines and
// balances are counted with popcounts. The result is the same, message for
// message, as the one-character scan.
//
// `Masks::classify<Analyze>(p)` supplies the masks (PortableMasks, or a
// vector variant). All code here is a member of a template over it, so that
// each variant's code stays in its own translation unit, compiled for its
// own instruction set.

#include <array>
#include <cstddef>
#include <cstdint>

#include "block_masks.h"
#include "rules.h"
#include "scan_state.h"
#include "sink.h"

namespace tolven {

template <class Masks>
struct BlockScan {
    static std::int64_t count(std::uint64_t bits) { return __builtin_popcountll(bits); }
    static unsigned first(std::uint64_t bits) { return __builtin_ctzll(bits); }
    // The bits below bit `i`, i < 64.
    static std::uint64_t below(unsigned i) { return (std::uint64_t{1} << i) - 1; }

    // The counters the common characters of analysis mode touch, kept out
    // of the state between the characters that need the full rules.
    //
    // Quick characters move each file balance as they move its open count,
    // so the balances are brought up to date from the open counts' change.
    struct Quick {
        std::int64_t openparens;
        std::int64_t openbrackets;
        std::int64_t openbraces;
        std::int64_t forcount;
        bool forseen;

        explicit Quick(const scanstate& s) { load(s); }
        void load(const scanstate& s) {
            openparens = s.openparens;
            openbrackets = s.openbrackets;
            openbraces = s.openbraces;
            forcount = s.forcount;
            forseen = s.forseen;
        }
        void store(scanstate& s) const {
            s.parens += openparens - s.openparens;
            s.brackets += openbrackets - s.openbrackets;
            s.braces += openbraces - s.openbraces;
            s.openparens = openparens;
            s.openbrackets = openbrackets;
            s.openbraces = openbraces;
        }

        // What a character does to the counters, and which test says that
        // counting is all the rules would do with it.
        enum Test : std::uint8_t {
            kNever,  // its bit is never set
            kNoForSeen,
            kCloseParen,
            kAlways,
            kBracketOpen,
            kFlat,
            kFlatBraceOpen
        };
        struct Effect {
            std::int8_t paren;
            std::int8_t bracket;
            std::int8_t brace;
            std::uint8_t test;
        };
        static constexpr std::array<Effect, 256> kEffects = [] {
            std::array<Effect, 256> of{};
            of['('] = {1, 0, 0, kNoForSeen};
            of[')'] = {-1, 0, 0, kCloseParen};
            of['['] = {0, 1, 0, kAlways};
            of[']'] = {0, -1, 0, kBracketOpen};
            of[';'] = {0, 0, 0, kFlat};
            of['{'] = {0, 0, 1, kFlat};
            of['}'] = {0, 0, -1, kFlatBraceOpen};
            return of;
        }();

        // Counts `c` and returns true when counting is all the rules would
        // do with it, without a branch on the character. That holds because
        // after every character of ordinary text neither openparens nor
        // openbrackets is below 0, and forcount is 0 whenever openparens is:
        // a ( says nothing unless "for" came before it, a ) unless it has no
        // ( or closes a for statement, a ] unless it has no [, and a ; or a
        // brace unless a ( or [ is open (or a } has no {).
        bool step(int c) {
            const Effect effect = kEffects[static_cast<std::uint8_t>(c)];
            const auto flat = static_cast<unsigned>((openparens | openbrackets) == 0);
            const auto closes =
                static_cast<unsigned>(openparens > 1) |
                (static_cast<unsigned>(openparens > 0) & static_cast<unsigned>(forcount == 0));
            const unsigned passed =
                (static_cast<unsigned>(!forseen) << kNoForSeen) | (closes << kCloseParen) |
                (1u << kAlways) | (static_cast<unsigned>(openbrackets > 0) << kBracketOpen) |
                (flat << kFlat) |
                ((flat & static_cast<unsigned>(openbraces > 0)) << kFlatBraceOpen);
            if (((passed >> effect.test) & 1u) == 0) return false;
            openparens += effect.paren;
            openbrackets += effect.bracket;
            openbraces += effect.brace;
            return true;
        }
    };

    // Scans d[0, n). Before d there are at least 3 bytes of the stream's
    // history (zeros before the file's first byte); from d[n] on there are
    // 64 readable bytes whose values do not matter.
    template <bool Analyze>
    static void run(scanstate& s, Sink& out, const std::uint8_t* d, std::size_t n) {
        if (s.forlook) settle_for<Masks>(s, d[0]);
        std::size_t at = 0;
        while (at < n) {
            if (Analyze && (at & 63) == 0 && !s.incomment && !s.insingle && !s.indouble) {
                at = analysis_run(s, out, d, at, n);
                if (at >= n) break;
            }
            const std::size_t base = at & ~std::size_t{63};
            at = scan_block<Analyze>(s, out, d, n, base, static_cast<unsigned>(at - base));
        }
    }

    // Analysis mode in ordinary text, from the block at `at` on, whole
    // blocks at a time with the counters kept in Quick between them. Returns
    // where ordinary text ends (after the byte that left it), or where the
    // whole blocks end.
    static std::size_t analysis_run(scanstate& s, Sink& out, const std::uint8_t* d, std::size_t at,
                                    std::size_t n) {
        Quick quick(s);
        for (; at + 64 <= n; at += 64) {
            const std::uint8_t* p = d + at;
            const EventMasks m = Masks::events(p);
            std::uint64_t uncounted = m.newline;
            const unsigned left = take_events(s, out, quick, p, m.events, uncounted, at, n);
            // After the byte that left, scan_block goes on and counts the
            // block's remaining newlines.
            if (left < 64) return at + left + 1;
            s.lineno += count(uncounted);
        }
        quick.store(s);
        return at;
    }

    // Takes the events of analysis mode in the block at d + at in order,
    // bringing the line number up to date (from `uncounted`) before any that
    // may print. Returns the bit of the event that left ordinary text, with
    // the state up to date; or 64 when none did, with the counters still in
    // `quick`.
    // (Inlined so that the counters stay in registers.)
    [[gnu::always_inline]] static unsigned take_events(scanstate& s, Sink& out, Quick& quick,
                                                       const std::uint8_t* p, std::uint64_t events,
                                                       std::uint64_t& uncounted, std::size_t at,
                                                       std::size_t n) {
        for (; events != 0; events &= events - 1) {
            const unsigned e = first(events);
            const std::uint8_t* here = p + e;
            const int c = *here;
            if (quick.step(c)) continue;

            quick.store(s);
            s.lineno += count(uncounted & below(e));
            uncounted &= ~below(e);
            if (slow_event(s, out, here, c, at + e + 1 < n)) return e;
            quick.load(s);
        }
        return 64;
    }

    // An event of analysis mode that needs the full rules; true when it
    // left ordinary text. `here[1]` is read only when `more` says it is
    // part of the stream.
    static bool slow_event(scanstate& s, Sink& out, const std::uint8_t* here, int c, bool more) {
        if (c == '"' || c == '\'' || c == '*') {
            // The rules find nothing in a quote or the star of "/*", for the
            // same reason as in Quick::step.
            enter(s, c);
            return true;
        }
        count_balance(s, c);
        apply_rules<Masks>(s, c, here[-1], here[-2], here[-3], out);
        if (s.forlook && more) settle_for<Masks>(s, here[1]);
        return false;
    }

    // Scans the block at d + base from bit `pos` on; returns where to go on
    // (the next block, or further when quoted text ran past this one).
    template <bool Analyze>
    static std::size_t scan_block(scanstate& s, Sink& out, const std::uint8_t* d, std::size_t n,
                                  std::size_t base, unsigned pos) {
        const std::uint8_t* p = d + base;
        const std::uint64_t valid =
            n - base >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << (n - base)) - 1;
        const BlockMasks m = Masks::template classify<Analyze>(p);
        // The history is raw bytes in every state, so "/*" and "*/" are pairs
        // of adjacent bytes wherever they fall.
        const std::uint64_t after_star = (m.star << 1) | (p[-1] == '*' ? 1 : 0);
        const std::uint64_t after_slash = (m.slash << 1) | (p[-1] == '/' ? 1 : 0);
        const std::uint64_t comment_end = m.slash & after_star;
        const std::uint64_t comment_start = m.star & after_slash;
        // Newlines not yet in the line number: it is brought up to date only
        // where something reads it.
        std::uint64_t uncounted = m.newline & valid & ~below(pos);
        std::uint64_t ordinary = 0;  // the bits spent in ordinary text
        std::size_t next = base + 64;

        while (pos < 64) {
            const std::uint64_t from = ~below(pos) & valid;
            if (from == 0) break;

            if (s.indouble || s.insingle) {
                s.lineno += count(uncounted & below(pos));
                const std::size_t end = quoted(s, out, d, base + pos, n);  // counts its lines
                if (end >= base + 64) {
                    uncounted = 0;
                    next = end;
                    break;
                }
                pos = static_cast<unsigned>(end - base);
                uncounted &= ~below(pos);
                continue;
            }

            if (s.incomment) {
                const std::uint64_t end = comment_end & from;
                if (end == 0) break;
                s.incomment = false;
                pos = first(end) + 1;
                continue;
            }

            if constexpr (!Analyze) {
                const std::uint64_t exits =
                    (m.double_quote | m.single_quote | comment_start) & from;
                if (exits == 0) {
                    ordinary |= from;
                    break;
                }
                const unsigned e = first(exits);
                ordinary |= from & below(e);
                if (p[e] == '*') {
                    s.lineno += count(uncounted & below(e));
                    uncounted &= ~below(e);
                }
                enter(s, p[e]);
                pos = e + 1;
            } else {
                const std::uint64_t events =
                    (m.double_quote | m.single_quote | comment_start | m.open_paren |
                     m.close_paren | m.open_bracket | m.close_bracket | m.open_brace |
                     m.close_brace | m.semicolon | m.for_r) &
                    from;
                Quick quick(s);
                const unsigned left = take_events(s, out, quick, p, events, uncounted, base, n);
                if (left == 64) {
                    quick.store(s);
                    break;
                }
                pos = left + 1;
            }
        }

        s.lineno += count(uncounted);
        if constexpr (!Analyze) add_balances(s, m, ordinary);
        return next;
    }

    // The balances of the characters of ordinary text among `bits`.
    static void add_balances(scanstate& s, const BlockMasks& m, std::uint64_t bits) {
        const std::int64_t parens = count(m.open_paren & bits) - count(m.close_paren & bits);
        const std::int64_t brackets = count(m.open_bracket & bits) - count(m.close_bracket & bits);
        const std::int64_t braces = count(m.open_brace & bits) - count(m.close_brace & bits);
        s.parens += parens;
        s.openparens += parens;
        s.brackets += brackets;
        s.openbrackets += brackets;
        s.braces += braces;
        s.openbraces += braces;
    }

    // Counts one balance character; false for any other.
    static bool count_balance(scanstate& s, int c) {
        switch (c) {
            case '(':
                ++s.parens, ++s.openparens;
                return true;
            case ')':
                --s.parens, --s.openparens;
                return true;
            case '[':
                ++s.brackets, ++s.openbrackets;
                return true;
            case ']':
                --s.brackets, --s.openbrackets;
                return true;
            case '{':
                ++s.braces, ++s.openbraces;
                return true;
            case '}':
                --s.braces, --s.openbraces;
                return true;
            default:
                return false;
        }
    }

    // Enters the text state that `c` opens: a quote, or the star of "/*".
    static void enter(scanstate& s, int c) {
        if (c == '"') {
            s.indouble = true;
            s.backslashes = 0;
        } else if (c == '\'') {
            s.insingle = true;
            s.backslashes = 0;
        } else if (c == '*') {
            s.incomment = true;
            s.commentline = s.lineno;
        }
    }

    // Quoted text is short, so it goes a byte at a time from d[i], counting
    // its newlines. Returns the index after the byte that ended it, or n if
    // it is still open. A newline looks back two bytes through a pointer to
    // it, so at i of 0 or 1 the look-back reaches into the history that
    // lies before d rather than wrapping the unsigned index.
    static std::size_t quoted(scanstate& s, Sink& out, const std::uint8_t* d, std::size_t i,
                              std::size_t n) {
        const std::uint8_t quote = s.indouble ? '"' : '\'';
        for (; i < n; ++i) {
            const std::uint8_t* here = d + i;
            const std::uint8_t c = *here;
            if (c == quote) {
                if (s.backslashes % 2 == 0) {
                    s.indouble = false;
                    s.insingle = false;
                    return i + 1;
                }
                s.backslashes = 0;
            } else if (c == '\\') {
                ++s.backslashes;
            } else if (c == '\n') {
                if (here[-1] == '\\') {
                    --s.backslashes;  // a spliced line: the backslash goes with it
                } else if (here[-1] == '\r' && here[-2] == '\\') {
                    s.backslashes = s.backslashes_before_cr - 1;
                } else {
                    missing_quote(s, out);
                    ++s.lineno;
                    return i + 1;
                }
                ++s.lineno;
            } else {
                if (c == '\r') s.backslashes_before_cr = s.backslashes;
                s.backslashes = 0;
            }
        }
        return n;
    }
};

}  // namespace tolven
