#pragma once

// The block classifier on vector registers.
//
// `V` wraps one instruction set: kLanes registers of type Reg make a block;
// compares give a Hit (0xFF in the bytes hit).
//   load(p); eq(a, b) -> Hit; both (and of Hits); bits(h): one bit per byte;
//   event_bits(r): the bits of the bytes in kEventChars.

#include <cstddef>
#include <cstdint>

#include "block_masks.h"
#include "isa_namespace.h"
#include "splats.h"

namespace tolven::TOLVEN_ISA {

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
struct VectorMasks {
    using Reg = typename V::Reg;
    static constexpr int kLanes = V::kLanes;
    static constexpr int kWidth = 64 / kLanes;

    template <std::uint8_t C>
    static Reg k() {
        return V::load(kSplats.rows[C].bytes);
    }

    struct Block {
        Reg r[kLanes];
        const std::uint8_t* p;
    };

    static Block load(const std::uint8_t* p) {
        Block b;
#pragma GCC unroll 4
        for (int i = 0; i < kLanes; ++i) b.r[i] = V::load(p + i * kWidth);
        b.p = p;
        return b;
    }

    template <std::uint8_t C>
    static std::uint64_t bits(const Block& b) {
        std::uint64_t bits = 0;
#pragma GCC unroll 4
        for (int i = 0; i < kLanes; ++i) {
            bits |= std::uint64_t{V::bits(V::eq(b.r[i], k<C>()))} << (i * kWidth);
        }
        return bits;
    }

    static TextMasks text(const Block& b) {
        return {bits<'\n'>(b), bits<'*'>(b),  bits<'/'>(b),
                bits<'"'>(b),  bits<'\''>(b), bits<'\\'>(b)};
    }
    static BalanceMasks balances(const Block& b) {
        return {bits<'('>(b), bits<')'>(b), bits<'['>(b), bits<']'>(b), bits<'{'>(b), bits<'}'>(b)};
    }
    static std::uint64_t events(const Block& b) {
        std::uint64_t events = 0;
#pragma GCC unroll 4
        for (int i = 0; i < kLanes; ++i) {
            const std::uint8_t* q = b.p + i * kWidth;
            const auto for_r =
                V::both(V::eq(b.r[i], k<'r'>()),
                        V::both(V::eq(V::load(q - 1), k<'o'>()), V::eq(V::load(q - 2), k<'f'>())));
            events |= std::uint64_t{V::event_bits(b.r[i]) | V::bits(for_r)} << (i * kWidth);
        }
        return events;
    }
};

}  // namespace tolven::TOLVEN_ISA
