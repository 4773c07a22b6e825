#pragma once

// The scan over a buffer 64 bytes at a time. Each block is first turned
// into bit masks of the bytes that matter; the text state then jumps from
// one opener or closer to the next with bit scans (a quote's closer is the
// next unescaped quote of its kind or a newline, found through a mask of
// the escaped bytes), and newlines and balances are counted with popcounts.
// In analysis mode the rules take the events of ordinary text one by one;
// the collecting pass only keeps them (in the sink), for the rules to take
// later. The result is the same, message for message, as the
// one-character scan.
//
// `Masks` supplies the masks (PortableMasks, or a vector variant). All code
// here is a member of a template over it, so that each variant's code stays
// in its own translation unit, compiled for its own instruction set.

#include <array>
#include <cstddef>
#include <cstdint>

#include "block_masks.h"
#include "block_variants.h"
#include "rules.h"
#include "scan_state.h"
#include "sink.h"

namespace tolven {

template <class Masks>
struct BlockScan {
    enum Mode : unsigned { kOrdinary, kComment, kDouble, kSingle };

    // Builtins rather than <bit>'s templates: an out-of-line copy of those,
    // compiled for a newer processor, could stand in for the portable one.
    static std::int64_t count(std::uint64_t bits) { return __builtin_popcountll(bits); }
    static unsigned first(std::uint64_t bits) {
        return static_cast<unsigned>(__builtin_ctzll(bits));
    }
    static std::int64_t leading_ones(std::uint64_t bits) {
        return ~bits == 0 ? 64 : __builtin_clzll(~bits);
    }
    // The bits below bit `i`, i < 64.
    static std::uint64_t below(unsigned i) { return (std::uint64_t{1} << i) - 1; }
    // The bits above bit `i`, i < 64.
    static std::uint64_t above(unsigned i) { return ~std::uint64_t{1} << i; }

    static Mode mode_of(const scanstate& s) {
        return s.incomment ? kComment : s.indouble ? kDouble : s.insingle ? kSingle : kOrdinary;
    }
    static void set_mode(scanstate& s, Mode mode) {
        s.incomment = mode == kComment;
        s.indouble = mode == kDouble;
        s.insingle = mode == kSingle;
    }

    // The bytes that follow an odd run of backslashes; `first_escaped` says
    // that the run reaching into the block from before it is odd.
    static std::uint64_t escaped(std::uint64_t backslash, bool first_escaped) {
        constexpr std::uint64_t kOddBits = 0xAAAAAAAAAAAAAAAA;
        const std::uint64_t carry = first_escaped ? 1 : 0;
        const std::uint64_t starts = backslash & ~carry;
        const std::uint64_t code = (((starts << 1) | kOddBits) - starts) ^ kOddBits;
        return code ^ (backslash | carry);
    }

    // The length of the run of backslashes that ends at bit `i` (-1 for the
    // byte before the block); `carry` is the run that ends just before the
    // block.
    static std::int64_t run_ending_at(std::uint64_t backslash, int i, std::int64_t carry) {
        if (i < 0) return carry;
        const std::int64_t ones = leading_ones(backslash << (63 - i));
        return ones > i ? i + 1 + carry : ones;
    }

    // The counters the common characters of analysis mode touch, kept out
    // of the state between the characters that need the full rules.
    //
    // Quick characters move each file balance as they move its open count,
    // so the balances are brought up to date from the open counts' change.
    //
    // The three open counts share one word, a field of 21 bits each
    // (openbraces lowest, then openbrackets, then openparens), so that a
    // character moves them with one add and its test is one range check on
    // the word. Counts that could outgrow their field send every character
    // to the full rules instead (see fits).
    struct Quick {
        static constexpr int kBracketShift = 21;
        static constexpr int kParenShift = 42;
        static constexpr std::uint64_t kField = (std::uint64_t{1} << 21) - 1;
        // A field at half its room or more; a block adds at most 64.
        static constexpr std::uint64_t kHalf = std::uint64_t{1} << 20;
        static constexpr std::uint64_t kBig =
            kHalf | (kHalf << kBracketShift) | (kHalf << kParenShift);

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
        static constexpr std::array<std::uint8_t, 256> kClassOf = [] {
            std::array<std::uint8_t, 256> of{};
            of['('] = kOpenParen;
            of[')'] = kCloseParen;
            of['['] = kOpenBracket;
            of[']'] = kCloseBracket;
            of[';'] = kSemicolon;
            of['{'] = kOpenBrace;
            of['}'] = kCloseBrace;
            return of;
        }();
        using Rules = std::array<Rule, kClasses>;
        static constexpr Rule kNever = {0, 1, 0, 0};
        // Why these hold: after every character of ordinary text no open
        // count is below 0, and forcount is 0 whenever openparens is. So a (
        // says nothing unless "for" came before it, a ) unless it has no (
        // or closes a for statement, a ] unless it has no [, and a ; or a
        // brace unless a ( or [ is open (or a } has no {). Every other
        // character but the "r" of "for" leaves the rules as they are.
        static constexpr Rules rules(bool forseen, bool watching_for) {
            const std::uint64_t one_paren = std::uint64_t{1} << kParenShift;
            const std::uint64_t one_bracket = std::uint64_t{1} << kBracketShift;
            const std::uint64_t any = ~std::uint64_t{0};
            // The largest word: openparens's field is the highest.
            const std::uint64_t top = (kField << kParenShift) | (any >> (64 - kParenShift));
            // A ) closes nothing the rules look at while openparens stays
            // above 0, or at 0 when no for statement is watched.
            const std::uint64_t least_parens = watching_for ? 2 : 1;
            Rules of{};
            of[kOther] = kNever;
            of[kOpenParen] = forseen ? kNever : Rule{0, 0, 0, one_paren};
            of[kCloseParen] = {any, least_parens * one_paren, top - least_parens * one_paren,
                               0 - one_paren};
            of[kOpenBracket] = {0, 0, 0, one_bracket};
            of[kCloseBracket] = {kField << kBracketShift, one_bracket,
                                 (kField << kBracketShift) - one_bracket, 0 - one_bracket};
            // Nothing open but braces.
            of[kSemicolon] = {any, 0, kField, 0};
            of[kOpenBrace] = {any, 0, kField, 1};
            of[kCloseBrace] = {any, 1, kField - 1, 0 - std::uint64_t{1}};
            return of;
        }
        static constexpr std::array<Rules, 5> kRules = {
            rules(false, false), rules(false, true), rules(true, false), rules(true, true),
            Rules{kNever, kNever, kNever, kNever, kNever, kNever, kNever, kNever}};

        std::uint64_t word;
        const Rule* table;  // one row of kRules, by forseen and forcount

        explicit Quick(const scanstate& s) { load(s); }
        static bool fits(std::int64_t count) {
            return count >= 0 && static_cast<std::uint64_t>(count) < kHalf;
        }
        void load(const scanstate& s) {
            if (fits(s.openparens) && fits(s.openbrackets) && fits(s.openbraces)) {
                word = static_cast<std::uint64_t>(s.openbraces) |
                       static_cast<std::uint64_t>(s.openbrackets) << kBracketShift |
                       static_cast<std::uint64_t>(s.openparens) << kParenShift;
                table = kRules[(s.forseen ? 2 : 0) + (s.forcount != 0 ? 1 : 0)].data();
            } else {
                word = 0;
                table = kRules[4].data();
            }
        }
        void store(scanstate& s) const {
            if (table == kRules[4].data()) return;  // nothing counted here
            const auto openparens = static_cast<std::int64_t>(word >> kParenShift);
            const auto openbrackets = static_cast<std::int64_t>((word >> kBracketShift) & kField);
            const auto openbraces = static_cast<std::int64_t>(word & kField);
            s.parens += openparens - s.openparens;
            s.brackets += openbrackets - s.openbrackets;
            s.braces += openbraces - s.openbraces;
            s.openparens = openparens;
            s.openbrackets = openbrackets;
            s.openbraces = openbraces;
        }
        // Before each block's events: whether a field may overflow in it.
        bool big() const { return (word & kBig) != 0; }

        // Counts `c` and returns true when counting is all the rules would
        // do with it.
        bool step(int c) {
            const Rule& rule = table[kClassOf[static_cast<std::uint8_t>(c)]];
            if ((word & rule.mask) - rule.low > rule.span) return false;
            word += rule.delta;
            return true;
        }
    };

    // What the scan changes at nearly every block, kept in locals whose
    // address never escapes, so that they stay in registers. Only `s` goes
    // to the functions that print, brought up to date first (store) and
    // read back after (load).
    struct Hot {
        Mode mode;
        std::int64_t lineno;
        std::int64_t commentline;
        // Without analysis: the balances' change since the last store.
        std::int64_t parens = 0;
        std::int64_t brackets = 0;
        std::int64_t braces = 0;
        Quick quick;  // with analysis

        explicit Hot(const scanstate& s)
            : mode(mode_of(s)), lineno(s.lineno), commentline(s.commentline), quick(s) {}
        template <bool Analyze>
        void store(scanstate& s) {
            set_mode(s, mode);
            s.lineno = lineno;
            s.commentline = commentline;
            if constexpr (Analyze) {
                quick.store(s);
            } else {
                s.parens += parens;
                s.openparens += parens;
                s.brackets += brackets;
                s.openbrackets += brackets;
                s.braces += braces;
                s.openbraces += braces;
                parens = brackets = braces = 0;
            }
        }
        template <bool Analyze>
        void load(const scanstate& s) {
            mode = mode_of(s);
            lineno = s.lineno;
            if constexpr (Analyze) quick.load(s);
        }
    };

    // Scans d[0, n). Before d there are at least 3 bytes of the stream's
    // history (zeros before the file's first byte); from d[n] on there are
    // 64 readable bytes whose values do not matter.
    //
    // Most blocks change no text state: ordinary text without an opener, or
    // a comment without its end. Those take the short way here, on locals
    // that stay in registers; every other block goes through scan_block.
    template <Pass P>
    static void run(scanstate& s, Sink& out, const std::uint8_t* d, std::size_t n) {
        constexpr bool Analyze = P == Pass::analyze;
        if (s.forlook) {
            if constexpr (P == Pass::collect) {
                s.forlook = false;
                if (!name_char<Masks>(d[0])) out.put_event(kForEvent, s.lineno);
            } else {
                settle_for<Masks>(s, d[0]);
            }
        }
        Hot h(s);
        Mode mode = h.mode;
        std::int64_t lineno = h.lineno;
        std::int64_t parens = 0, brackets = 0, braces = 0;
        typename Masks::Tally tally;  // the balances of ordinary text
        Quick quick = h.quick;
        std::size_t at = 0;
        while (at < n) {
            const std::size_t base = at & ~std::size_t{63};
            const unsigned pos = static_cast<unsigned>(at - base);
            const std::uint8_t* p = d + base;
            const typename Masks::Block block = Masks::load(p);
            if (n - base >= 64) {
                const TextMasks m = Masks::text(block);
                const std::uint64_t from = ~below(pos);
                const std::uint64_t after_slash = (m.slash << 1) | (p[-1] == '/' ? 1 : 0);
                const std::uint64_t opens =
                    m.double_quote | m.single_quote | (m.star & after_slash);
                std::uint64_t ord = 0;  // the bits of ordinary text
                if (mode == kOrdinary && (opens & from) == 0) {
                    ord = from;
                } else {
                    const std::uint64_t after_star = (m.star << 1) | (p[-1] == '*' ? 1 : 0);
                    const std::uint64_t comment_end = m.slash & after_star;
                    if (mode == kComment && comment_end == 0) {
                        lineno += count(m.newline);
                        at = base + 64;
                        continue;
                    }
                    Excursions x;
                    x.mode = mode;
                    if (!excursions(s, m, opens, comment_end, from, x)) goto full;
                    ord = x.ordinary;
                    if (x.opened != 0) {
                        h.commentline = lineno + count(m.newline & from & (x.opened - 1));
                    }
                    mode = x.mode;
                }
                if constexpr (P == Pass::collect) {
                    collect(s, out, p, Masks::events(block) & ord, lineno, m.newline & from, base,
                            n);
                } else if constexpr (Analyze) {
                    std::uint64_t events = Masks::events(block) & ord;
                    if (quick.big()) quick.store(s), quick.load(s);
                    for (; events != 0; events &= events - 1) {
                        const unsigned e = first(events);
                        const int c = p[e];
                        if (quick.step(c)) continue;
                        quick.store(s);
                        s.lineno = lineno + count(m.newline & from & below(e));
                        slow_event(s, out, p + e, c, base + e + 1 < n);
                        quick.load(s);
                    }
                } else {
                    tally.add(block, ord);
                }
                lineno += count(m.newline & from);
                at = base + 64;
                continue;
            }
        full:
            h.mode = mode;
            h.lineno = lineno;
            if constexpr (Analyze) h.quick = quick;
            at = scan_block<P>(s, h, out, d, n, base, pos, block);
            mode = h.mode;
            lineno = h.lineno;
            if constexpr (Analyze) quick = h.quick;
        }
        h.mode = mode;
        h.lineno = lineno;
        if constexpr (Analyze) h.quick = quick;
        tally.take(parens, brackets, braces);
        h.parens += parens;
        h.brackets += brackets;
        h.braces += braces;
        h.template store<Analyze>(s);
    }

    // A block's way through its text states, for a whole block (entered past
    // its start only in ordinary text) in which no quoted text ends at a
    // newline: each opener in ordinary text leads to its closer, found as
    // the lowest bit of the closers above it.
    struct Excursions {
        Mode mode;                   // in: the state at `from`; out: at the block's end
        std::uint64_t ordinary = 0;  // the bits of ordinary text
        std::uint64_t opened = 0;    // the bit of the last comment opener, if any
    };
    // False, with `s` unchanged, when a quoted text ends at a newline.
    [[gnu::always_inline]] static bool excursions(scanstate& s, const TextMasks& m,
                                                  std::uint64_t opens, std::uint64_t comment_end,
                                                  std::uint64_t from, Excursions& x) {
        const bool quoted_at_start = x.mode == kDouble || x.mode == kSingle;
        const std::int64_t run_before = quoted_at_start ? s.backslashes : 0;
        const std::uint64_t open = ~escaped(m.backslash, (run_before & 1) != 0);
        const std::uint64_t double_end = (m.double_quote & open) | m.newline;
        const std::uint64_t single_end = (m.single_quote & open) | m.newline;
        if (x.mode != kOrdinary) {
            const std::uint64_t ends = (x.mode == kComment  ? comment_end
                                        : x.mode == kDouble ? double_end
                                                            : single_end) &
                                       from;
            const std::uint64_t c = ends & (0 - ends);
            if (c == 0) {
                // Quoted text through the whole block.
                s.backslashes = run_ending_at(m.backslash, 63, run_before);
                s.backslashes_before_cr = run_ending_at(m.backslash, 62, run_before);
                return true;
            }
            if ((c & m.newline) != 0) return false;
            from = ~(c | (c - 1));
        }
        for (;;) {
            const std::uint64_t o_all = opens & from;
            const std::uint64_t o = o_all & (0 - o_all);
            x.ordinary |= from & (o - 1);
            if (o == 0) {
                x.mode = kOrdinary;
                return true;
            }
            const std::uint64_t after = ~(o | (o - 1));
            const bool dq = (o & m.double_quote) != 0;
            const bool sq = (o & m.single_quote) != 0;
            const std::uint64_t ends = (dq ? double_end : sq ? single_end : comment_end) & after;
            const std::uint64_t c = ends & (0 - ends);
            if (!dq && !sq) x.opened = o;
            if (c == 0) {
                x.mode = dq ? kDouble : sq ? kSingle : kComment;
                if (x.mode != kComment) {
                    s.backslashes = run_ending_at(m.backslash, 63, 0);
                    s.backslashes_before_cr = run_ending_at(m.backslash, 62, 0);
                }
                return true;
            }
            if ((c & m.newline) != 0) return false;
            from = ~(c | (c - 1));
        }
    }

    // An event of analysis mode that needs the full rules, with the state
    // up to date. `here[1]` is read only when `more` says it is part of the
    // stream.
    [[gnu::noinline]] static void slow_event(scanstate& s, Sink& out, const std::uint8_t* here,
                                             int c, bool more) {
        count_balance(s, c);
        apply_rules<Masks>(s, c, here[-1], here[-2], here[-3], out);
        if (s.forlook && more) settle_for<Masks>(s, here[1]);
    }

    // Scans the block at d + base from bit `pos` on; returns where to go on
    // (the next block, or further when a spliced quoted text ran past it).
    // A block is entered past its start only in ordinary text.
    template <Pass P>
    [[gnu::noinline]] static std::size_t scan_block(scanstate& s, Hot& h, Sink& out,
                                                    const std::uint8_t* d, std::size_t n,
                                                    std::size_t base, unsigned pos,
                                                    const typename Masks::Block& block) {
        constexpr bool Analyze = P == Pass::analyze;
        constexpr bool Tally = P == Pass::check;
        const TextMasks m = Masks::text(block);
        const std::uint8_t* p = d + base;
        const unsigned length = n - base >= 64 ? 64 : static_cast<unsigned>(n - base);
        const std::uint64_t valid = length == 64 ? ~std::uint64_t{0} : below(length);

        const bool quoted_at_start = h.mode == kDouble || h.mode == kSingle;
        // The exact backslash runs up to the block, inside quoted text.
        const std::int64_t run_before = quoted_at_start ? s.backslashes : 0;
        const std::int64_t run_before_cr = quoted_at_start ? s.backslashes_before_cr : 0;

        // The history is raw bytes in every state, so "/*" and "*/" are pairs
        // of adjacent bytes wherever they fall.
        const std::uint64_t after_star = (m.star << 1) | (p[-1] == '*' ? 1 : 0);
        const std::uint64_t after_slash = (m.slash << 1) | (p[-1] == '/' ? 1 : 0);
        const std::uint64_t open = ~escaped(m.backslash, (run_before & 1) != 0);
        const std::uint64_t exits[4] = {
            m.double_quote | m.single_quote | (m.star & after_slash),
            m.slash & after_star,
            (m.double_quote & open) | m.newline,
            (m.single_quote & open) | m.newline,
        };

        // Newlines below bit `counted` are in the line number.
        unsigned counted = pos;
        auto line_at = [&](unsigned e) {
            h.lineno += count(m.newline & below(e) & ~below(counted));
            counted = e;
        };

        std::uint64_t from = valid & ~below(pos);
        std::uint64_t ordinary = 0;  // the bits spent in ordinary text
        std::uint64_t events = 0;
        if constexpr (!Tally) events = Masks::events(block);
        for (;;) {
            const std::uint64_t x = exits[h.mode] & from;
            if (h.mode == kOrdinary) {
                const std::uint64_t run = from & ((x & (0 - x)) - 1);
                ordinary |= run;
                if constexpr (P == Pass::collect) {
                    collect(s, out, p, events & run, h.lineno, m.newline & ~below(counted), base,
                            n);
                } else if constexpr (Analyze) {
                    if ((events & run) != 0) {
                        take_events(s, h, out, p, events & run, m.newline, counted, base, n);
                    }
                }
            }
            if (x == 0) break;
            const unsigned e = first(x);
            from = valid & above(e);
            const std::uint8_t* here = p + e;
            const std::uint8_t c = *here;
            if (h.mode == kOrdinary) {
                if (c == '*') {
                    line_at(e);
                    h.commentline = h.lineno;
                    h.mode = kComment;
                } else {
                    h.mode = c == '"' ? kDouble : kSingle;
                }
            } else if (h.mode == kComment || c != '\n') {
                h.mode = kOrdinary;
            } else if (here[-1] == '\\' || (here[-1] == '\r' && here[-2] == '\\')) {
                // A spliced line: the rest of this quoted text goes a byte at a
                // time, from the runs of backslashes as they stand here.
                line_at(e);
                s.backslashes = run_ending_at(m.backslash, static_cast<int>(e) - 1, run_before);
                s.backslashes_before_cr =
                    e == 0 ? run_before_cr
                           : run_ending_at(m.backslash, static_cast<int>(e) - 2, run_before);
                h.template store<Analyze>(s);
                const std::size_t end = quoted(s, out, d, base + e, n);  // counts its lines
                h.template load<Analyze>(s);
                if (end >= base + length) {
                    if constexpr (Tally) add_balances(h, Masks::balances(block), ordinary);
                    return end;
                }
                counted = static_cast<unsigned>(end - base);
                from = valid & ~below(counted);
            } else {
                line_at(e);
                h.template store<Analyze>(s);
                missing_quote(s, out);
                h.template load<Analyze>(s);
            }
        }
        h.lineno += count(m.newline & valid & ~below(counted));
        if constexpr (Tally) {
            if (ordinary != 0) add_balances(h, Masks::balances(block), ordinary);
        }
        if (h.mode == kDouble || h.mode == kSingle) {
            // The runs of backslashes go on into the next block.
            const int last = static_cast<int>(length) - 1;
            s.backslashes = run_ending_at(m.backslash, last, run_before);
            // Read only when the last byte is a "\r" and the next block opens
            // with the "\n" of a spliced line.
            s.backslashes_before_cr = run_ending_at(m.backslash, last - 1, run_before);
        }
        return base + 64;
    }

    // Takes the analysis events among `events` in order, each with the
    // line number brought up to date before it may print.
    [[gnu::always_inline]] static void take_events(scanstate& s, Hot& h, Sink& out,
                                                   const std::uint8_t* p, std::uint64_t events,
                                                   std::uint64_t newline, unsigned& counted,
                                                   std::size_t base, std::size_t n) {
        Quick quick = h.quick;
        if (quick.big()) quick.store(s), quick.load(s);
        for (; events != 0; events &= events - 1) {
            const unsigned e = first(events);
            const int c = p[e];
            if (quick.step(c)) continue;

            h.lineno += count(newline & below(e) & ~below(counted));
            counted = e;
            h.quick = quick;
            h.template store<true>(s);
            slow_event(s, out, p + e, c, base + e + 1 < n);
            h.template load<true>(s);
            quick = h.quick;
        }
        h.quick = quick;
    }

    // The collecting pass: keeps the events among `events` with their lines;
    // `lineno` is the line of bit 0 less the newlines of `newline` below it.
    // The "r" of "for" is kept only where the keyword stands alone; when the
    // byte after it is not yet read, forlook waits for it.
    static void collect(scanstate& s, Sink& out, const std::uint8_t* p, std::uint64_t events,
                        std::int64_t lineno, std::uint64_t newline, std::size_t base,
                        std::size_t n) {
        for (; events != 0; events &= events - 1) {
            const unsigned e = first(events);
            int c = p[e];
            if (c == 'r') {
                if (name_char<Masks>(p[static_cast<int>(e) - 3])) continue;
                if (base + e + 1 >= n) {
                    s.forlook = true;
                    continue;
                }
                if (name_char<Masks>(p[e + 1])) continue;
                c = kForEvent;
            }
            out.put_event(c, lineno + count(newline & below(e)));
        }
    }

    // The balances of the characters of ordinary text among `bits`.
    static void add_balances(Hot& h, const BalanceMasks& m, std::uint64_t bits) {
        h.parens += count(m.open_paren & bits) - count(m.close_paren & bits);
        h.brackets += count(m.open_bracket & bits) - count(m.close_bracket & bits);
        h.braces += count(m.open_brace & bits) - count(m.close_brace & bits);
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

    // Quoted text after a spliced line goes a byte at a time from d[i],
    // counting its newlines. Returns the index after the byte that ended it,
    // or n if it is still open. A newline looks back two bytes through a
    // pointer to it, so at i of 0 or 1 the look-back reaches into the
    // history that lies before d rather than wrapping the unsigned index.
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

// The entry point of one variant for `pass`.
template <class Masks>
BlockRun variant(Pass pass) {
    switch (pass) {
        case Pass::analyze:
            return &BlockScan<Masks>::template run<Pass::analyze>;
        case Pass::collect:
            return &BlockScan<Masks>::template run<Pass::collect>;
        case Pass::check:
            break;
    }
    return &BlockScan<Masks>::template run<Pass::check>;
}

}  // namespace tolven
