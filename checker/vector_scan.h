#pragma once

// The block scan on vector registers. Within a comment, or in ordinary text
// without analysis, most blocks hold nothing that changes the state; runs of
// such blocks only add to byte-lane counters of newlines and balances (one
// compare and one add per character class), summed at the end of the run.
// Blocks where the state changes go through BlockScan::scan_block.
//
// `V` wraps one instruction set: kLanes registers of type Reg make a block;
// compares give a Hit (0xFF in the bytes hit).
//   load(p); eq(a, b) -> Hit; both, either (and, or of Hits);
//   none(h): no byte hit; bits(h): one bit per byte;
//   event_bits(r): the bits of the bytes in kEventChars;
//   up(t, h) / down(t, h): t plus or minus 1 in the lanes hit;
//   flip(a, b): xor; zero(); total(t): the sum of t's bytes (unsigned).

#include <cstddef>
#include <cstdint>

#include "block_masks.h"
#include "block_scan.h"
#include "rules.h"
#include "scan_state.h"
#include "sink.h"

namespace tolven {

// 64 copies of one byte, to compare against. The table lives in another
// file so that compilers read its rows from memory (as operands of the
// compares) rather than build each constant anew in a register.
struct Splat64 {
    alignas(64) std::uint8_t bytes[64];
};
struct SplatTable {
    Splat64 rows[256];
};
extern const SplatTable kSplats;

// A set of bytes as two 16-entry tables, for byte shuffles: byte x is in
// the set when lo[x & 15] & hi[x >> 4] is not 0. Each high nibble in the set
// has a bit of its own, set in lo for the low nibbles that go with it. The
// tables repeat four times, one copy for each 128-bit lane of a register.
// (Up to eight high nibbles fit.)
struct NibbleTables {
    alignas(64) std::uint8_t lo[64];
    alignas(64) std::uint8_t hi[64];
};
constexpr NibbleTables nibble_tables(const char* set) {
    NibbleTables t{};
    int bits = 0;
    for (const char* c = set; *c != 0; ++c) {
        const auto b = static_cast<std::uint8_t>(*c);
        const int high = b >> 4;
        if (t.hi[high] == 0) t.hi[high] = static_cast<std::uint8_t>(1 << bits++);
        t.lo[b & 15] = static_cast<std::uint8_t>(t.lo[b & 15] | t.hi[high]);
    }
    for (int i = 16; i < 64; ++i) {
        t.lo[i] = t.lo[i % 16];
        t.hi[i] = t.hi[i % 16];
    }
    return t;
}
inline constexpr NibbleTables kEventTables = nibble_tables(kEventChars);

template <class V>
struct VectorScan {
    using Reg = typename V::Reg;
    using Hit = typename V::Hit;
    static constexpr int kLanes = V::kLanes;
    static constexpr int kWidth = 64 / kLanes;

    template <std::uint8_t C>
    static Reg k() {
        return V::load(kSplats.rows[C].bytes);
    }

    struct Block {
        Reg r[kLanes];
        explicit Block(const std::uint8_t* p) {
#pragma GCC unroll 4
            for (int i = 0; i < kLanes; ++i) r[i] = V::load(p + i * kWidth);
        }
    };

    template <std::uint8_t C>
    static std::uint64_t bits(const Block& b) {
        std::uint64_t bits = 0;
#pragma GCC unroll 4
        for (int i = 0; i < kLanes; ++i) {
            bits |= std::uint64_t{V::bits(V::eq(b.r[i], k<C>()))} << (i * kWidth);
        }
        return bits;
    }

    // The classifier of BlockScan.
    struct Masks {
        template <bool Analyze>
        static BlockMasks classify(const std::uint8_t* p) {
            const Block b(p);
            BlockMasks m{bits<'\n'>(b),
                         bits<'*'>(b),
                         bits<'/'>(b),
                         bits<'"'>(b),
                         bits<'\''>(b),
                         bits<'('>(b),
                         bits<')'>(b),
                         bits<'['>(b),
                         bits<']'>(b),
                         bits<'{'>(b),
                         bits<'}'>(b),
                         0,
                         0};
            if constexpr (Analyze) {
                m.semicolon = bits<';'>(b);
#pragma GCC unroll 4
                for (int i = 0; i < kLanes; ++i) {
                    const std::uint8_t* q = p + i * kWidth;
                    const Hit hit = V::both(
                        V::eq(b.r[i], k<'r'>()),
                        V::both(V::eq(V::load(q - 1), k<'o'>()), V::eq(V::load(q - 2), k<'f'>())));
                    m.for_r |= std::uint64_t{V::bits(hit)} << (i * kWidth);
                }
            }
            return m;
        }

        static EventMasks events(const std::uint8_t* p) {
            const Block b(p);
            std::uint64_t events = 0;
            std::uint64_t newline = 0;
#pragma GCC unroll 4
            for (int i = 0; i < kLanes; ++i) {
                const std::uint8_t* q = p + i * kWidth;
                const Reg r = b.r[i];
                const Reg before = V::load(q - 1);
                const Hit pairs = V::either(
                    V::both(V::eq(before, k<'/'>()), V::eq(r, k<'*'>())),
                    V::both(V::eq(r, k<'r'>()),
                            V::both(V::eq(before, k<'o'>()), V::eq(V::load(q - 2), k<'f'>()))));
                const std::uint64_t lane = V::event_bits(r) | V::bits(pairs);
                events |= lane << (i * kWidth);
                newline |= std::uint64_t{V::bits(V::eq(r, k<'\n'>()))} << (i * kWidth);
            }
            return {events, newline};
        }
    };

    using Scan = BlockScan<Masks>;

    // The bytes of the block at p that end a (First, Second) pair, also
    // across its start.
    template <std::uint8_t First, std::uint8_t Second>
    static Hit pairs(const std::uint8_t* p, const Block& b, int i) {
        return V::both(V::eq(V::load(p + i * kWidth - 1), k<First>()), V::eq(b.r[i], k<Second>()));
    }

    // A block moves a counter lane by at most kLanes, so the counters are
    // summed before kSettleBlocks blocks have passed. Balances count openers
    // up and closers down, as signed bytes.
    static constexpr int kSettleBlocks = 127 / kLanes;

    // A signed byte b reads as b + 128 once its top bit is flipped.
    static std::int64_t signed_total(Reg t) {
        return static_cast<std::int64_t>(V::total(V::flip(t, k<0x80>()))) - 128 * kWidth;
    }

    // From the block at `at` on, the blocks inside a comment that hold no
    // "*/"; returns where the first other block starts.
    static std::size_t comment_run(scanstate& s, const std::uint8_t* d, std::size_t at,
                                   std::size_t n) {
        Reg lines = V::zero();
        int blocks = 0;
        for (; at + 64 <= n; at += 64) {
            const std::uint8_t* p = d + at;
            const Block b(p);
            Hit end = pairs<'*', '/'>(p, b, 0);
#pragma GCC unroll 4
            for (int i = 1; i < kLanes; ++i) end = V::either(end, pairs<'*', '/'>(p, b, i));
            if (!V::none(end)) break;
#pragma GCC unroll 4
            for (int i = 0; i < kLanes; ++i) lines = V::up(lines, V::eq(b.r[i], k<'\n'>()));
            if (++blocks == kSettleBlocks) {
                s.lineno += static_cast<std::int64_t>(V::total(lines));
                lines = V::zero();
                blocks = 0;
            }
        }
        if (blocks != 0) s.lineno += static_cast<std::int64_t>(V::total(lines));
        return at;
    }

    // The same for ordinary text without analysis: blocks with no quote and
    // no "/*".
    static std::size_t ordinary_run(scanstate& s, const std::uint8_t* d, std::size_t at,
                                    std::size_t n) {
        Reg lines = V::zero(), parens = V::zero(), brackets = V::zero(), braces = V::zero();
        int blocks = 0;
        auto settle = [&] {
            s.lineno += static_cast<std::int64_t>(V::total(lines));
            const std::int64_t p = signed_total(parens);
            const std::int64_t b = signed_total(brackets);
            const std::int64_t c = signed_total(braces);
            s.parens += p;
            s.openparens += p;
            s.brackets += b;
            s.openbrackets += b;
            s.braces += c;
            s.openbraces += c;
            lines = parens = brackets = braces = V::zero();
            blocks = 0;
        };
        for (; at + 64 <= n; at += 64) {
            const std::uint8_t* p = d + at;
            const Block b(p);
            Hit exits = pairs<'/', '*'>(p, b, 0);
#pragma GCC unroll 4
            for (int i = 0; i < kLanes; ++i) {
                if (i > 0) exits = V::either(exits, pairs<'/', '*'>(p, b, i));
                exits =
                    V::either(exits, V::either(V::eq(b.r[i], k<'"'>()), V::eq(b.r[i], k<'\''>())));
            }
            if (!V::none(exits)) break;
#pragma GCC unroll 4
            for (int i = 0; i < kLanes; ++i) {
                const Reg r = b.r[i];
                lines = V::up(lines, V::eq(r, k<'\n'>()));
                parens = V::down(V::up(parens, V::eq(r, k<'('>())), V::eq(r, k<')'>()));
                brackets = V::down(V::up(brackets, V::eq(r, k<'['>())), V::eq(r, k<']'>()));
                braces = V::down(V::up(braces, V::eq(r, k<'{'>())), V::eq(r, k<'}'>()));
            }
            if (++blocks == kSettleBlocks) settle();
        }
        if (blocks != 0) settle();
        return at;
    }

    template <bool Analyze>
    static void run(scanstate& s, Sink& out, const std::uint8_t* d, std::size_t n) {
        if (s.forlook) settle_for<Masks>(s, d[0]);
        std::size_t at = 0;
        while (at < n) {
            if ((at & 63) == 0 && !s.insingle && !s.indouble) {
                if (s.incomment) {
                    at = comment_run(s, d, at, n);
                } else if (Analyze) {
                    at = Scan::analysis_run(s, out, d, at, n);
                } else {
                    at = ordinary_run(s, d, at, n);
                }
                if (at >= n) break;
            }
            const std::size_t base = at & ~std::size_t{63};
            at = Scan::template scan_block<Analyze>(s, out, d, n, base,
                                                    static_cast<unsigned>(at - base));
        }
    }
};

}  // namespace tolven
