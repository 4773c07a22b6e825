// The rows of one repeated byte that the vector variants compare against.
#include "splats.h"

#include <cstdint>

namespace tolven {

constexpr SplatTable kSplats = [] {
    SplatTable table{};
    for (int value = 0; value < 256; ++value) {
        for (std::uint8_t& b : table.rows[value].bytes) b = static_cast<std::uint8_t>(value);
    }
    return table;
}();

}  // namespace tolven
