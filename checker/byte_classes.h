// A table of a class for each byte value, for the block scan's lookups.
#pragma once

#include <cstdint>

#include "isa_namespace.h"

namespace tolven::TOLVEN_ISA {

// A plain array rather than std::array, whose accessors live in std and
// so would be shared by every instruction set's copy.
struct ByteClasses {
    std::uint8_t of[256];

    constexpr void set(char c, std::uint8_t k) { of[static_cast<std::uint8_t>(c)] = k; }
};

}  // namespace tolven::TOLVEN_ISA
