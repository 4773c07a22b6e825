// The other compiler's DOS handle calls: results as DOS error codes, the
// handle and the byte counts through pointers, every file binary, as the
// DOS functions behind them are.
#include <cerrno>

#include "dos/dos_api.h"

namespace {

unsigned dos_error() {
    switch (errno) {
        case ENOENT:
            return 2;  // file not found
        case ENOTDIR:
            return 3;  // path not found
        case EMFILE:
        case ENFILE:
            return 4;  // too many open files
        case EBADF:
            return 6;  // invalid handle
        case EEXIST:
            return 0x50;  // file exists
        default:
            return 5;  // access denied
    }
}

unsigned opened(int h, int* handle) {
    if (h < 0) return dos_error();
    *handle = h;
    return 0;
}

}  // namespace

extern "C" {

// The sharing bits (10h to 70h) mean nothing to one program alone.
unsigned zfdos_dos_open(const char* path, unsigned mode, int* handle) {
    if (!path || !handle) return errno = EINVAL, 1;
    return opened(zfdos_open(path, static_cast<int>(mode & 3) | O_BINARY), handle);
}

unsigned zfdos_dos_creat(const char* path, unsigned attrib, int* handle) {
    if (!path || !handle) return errno = EINVAL, 1;
    const int mode = (attrib & _A_RDONLY) ? S_IREAD : S_IREAD | S_IWRITE;
    return opened(zfdos_open(path, O_RDWR | O_CREAT | O_TRUNC | O_BINARY, mode), handle);
}

unsigned zfdos_dos_creatnew(const char* path, unsigned attrib, int* handle) {
    if (!path || !handle) return errno = EINVAL, 1;
    const int mode = (attrib & _A_RDONLY) ? S_IREAD : S_IREAD | S_IWRITE;
    return opened(zfdos_open(path, O_RDWR | O_CREAT | O_EXCL | O_BINARY, mode), handle);
}

unsigned zfdos_dos_read(int handle, void* buffer, unsigned count, unsigned* done) {
    const int n = zfdos_read(handle, buffer, count);
    if (n < 0) return dos_error();
    if (done) *done = static_cast<unsigned>(n);
    return 0;
}

unsigned zfdos_dos_write(int handle, const void* buffer, unsigned count, unsigned* done) {
    const int n = zfdos_write(handle, buffer, count);
    if (n < 0) return dos_error();
    if (done) *done = static_cast<unsigned>(n);
    return 0;
}

unsigned zfdos_dos_close(int handle) {
    return zfdos_close(handle) == 0 ? 0 : dos_error();
}

}  // extern "C"
