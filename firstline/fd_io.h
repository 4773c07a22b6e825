// Reads and writes on file descriptors that carry on across interruptions and short writes.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string_view>

namespace grent {

// One read(2) that retries on EINTR: bytes read, 0 at end of file, -1 on error.
ssize_t read_some(int fd, char* data, std::size_t size);

// Writes all of text, across short writes and EINTR. False on any error,
// including a write that makes no progress.
bool write_all(int fd, std::string_view text);

}  // namespace grent
