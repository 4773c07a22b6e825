// What portable.h declares for Windows; empty elsewhere.
#include "pc/portable/portable.h"

#include <fcntl.h>

#ifdef _WIN32
#include <windows.h>

#include <cerrno>
#include <cstdlib>

namespace pc {

void binary_files() {
    _fmode = _O_BINARY;
    for (int fd = 0; fd < 3; ++fd) _setmode(fd, _O_BINARY);
}

namespace {

bool handle_id(HANDLE h, FileId* out) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (h == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(h, &info)) return false;
    out->volume = info.dwVolumeSerialNumber;
    out->index = (static_cast<unsigned long long>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    return true;
}

}  // namespace

bool file_id(int fd, FileId* out) {
    return handle_id(reinterpret_cast<HANDLE>(_get_osfhandle(fd)), out);
}

bool file_id(const char* path, FileId* out) {
    // No access asked for: a file being written by another is still named.
    const HANDLE h = CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    const bool ok = handle_id(h, out);
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    return ok;
}

}  // namespace pc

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
#else
namespace pc {

void binary_files() {}

namespace {

bool stat_id(int r, const struct stat& st, FileId* out) {
    if (r != 0) return false;
    out->volume = static_cast<unsigned long long>(st.st_dev);
    out->index = static_cast<unsigned long long>(st.st_ino);
    return true;
}

}  // namespace

bool file_id(int fd, FileId* out) {
    struct stat st {};
    return stat_id(::fstat(fd, &st), st, out);
}

bool file_id(const char* path, FileId* out) {
    struct stat st {};
    return stat_id(::stat(path, &st), st, out);
}

}  // namespace pc
#endif
