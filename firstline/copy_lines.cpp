// The copy loop: read a block, keep its lines that begin with a non-blank byte, write them.
#include "copy_lines.h"

#include <string_view>

#include "fd_io.h"
#include "line_filter.h"

namespace grent {

CopyStatus copy_lines(int in, int out, std::span<char> buffer) {
    LineFilter filter;
    for (;;) {
        const ssize_t got = read_some(in, buffer.data(), buffer.size());
        if (got < 0) return CopyStatus::read_failed;
        if (got == 0) return CopyStatus::ok;
        const std::size_t kept = filter.filter(buffer.data(), static_cast<std::size_t>(got));
        if (!write_all(out, std::string_view(buffer.data(), kept))) return CopyStatus::write_failed;
    }
}

}  // namespace grent
