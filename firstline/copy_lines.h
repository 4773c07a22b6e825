// The copy loop: read a block, keep its lines that begin with a non-blank byte, write them.
#pragma once

#include <cstddef>
#include <span>

namespace grent {

enum class CopyStatus { ok, read_failed, write_failed };

// Copies from `in` to `out` every line whose first byte is not white space,
// whole and unchanged, until end of file. `buffer` is the only memory used,
// so any line length works with any buffer size.
CopyStatus copy_lines(int in, int out, std::span<char> buffer);

// The block size the program reads in: large enough that system calls and
// per-block work vanish against the copying itself.
inline constexpr std::size_t copy_block_size = 1024 * 1024;

}  // namespace grent
