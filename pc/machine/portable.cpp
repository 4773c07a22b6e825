// What portable.h declares for Windows; empty elsewhere.
#include "pc/machine/portable.h"

#ifdef _WIN32
#include <windows.h>

#include <cerrno>

ssize_t pread(int fd, void* buf, std::size_t n, off_t offset) {
    const HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    if (h == INVALID_HANDLE_VALUE) {
        errno = EBADF;
        return -1;
    }
    OVERLAPPED at{};
    const auto off = static_cast<unsigned long long>(offset);
    at.Offset = static_cast<DWORD>(off);
    at.OffsetHigh = static_cast<DWORD>(off >> 32);
    DWORD got = 0;
    const DWORD want = n > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<DWORD>(n);
    if (!ReadFile(h, buf, want, &got, &at)) {
        if (GetLastError() == ERROR_HANDLE_EOF) return 0;
        errno = EIO;
        return -1;
    }
    return static_cast<ssize_t>(got);
}
#endif
