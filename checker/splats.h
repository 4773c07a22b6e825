// The rows of one repeated byte that the vector classifiers compare against.
#pragma once

#include <cstdint>

namespace tolven {

// 64 copies of one byte. The table lives in a file of its own (splats.cpp)
// so that compilers read its rows from memory, as operands of the compares,
// rather than build each constant anew in a register. It is data only, so
// every instruction set's copy of the scan shares it.
struct Splat64 {
    alignas(64) std::uint8_t bytes[64];
};
struct SplatTable {
    Splat64 rows[256];
};
extern const SplatTable kSplats;

}  // namespace tolven
