// Handle I/O for the old compilers' programs: DOS paths on drive C:, and
// text mode, in which CR LF on disk reads as LF, LF writes as CR LF and
// ^Z reads as the end of the file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "capi/guard.h"
#include "dos/console_streams.h"
#include "dos/dos_api.h"
#include "zenfold/pc/console.h"
#include "zenfold/pc/services.h"

using zf::capi::guarded;

namespace {

std::map<int, bool>& text_handles() {
    static std::map<int, bool> t;
    return t;
}

bool is_text(int handle) {
    const auto it = text_handles().find(handle);
    return it != text_handles().end() && it->second;
}

// Handles 0 to 2 are the program's own and stay binary.
std::string host_path(const char* path) {
    return guarded([&] { return pc::dos_host_file(path); });
}

}  // namespace

extern "C" {

int zfdos_open(const char* path, int flags, ...) {
    int mode = 0666;
    if (flags & O_CREAT) {
        std::va_list args;
        va_start(args, flags);
        mode = va_arg(args, int);
        va_end(args);
        mode = (mode & S_IWRITE) ? 0666 : 0444;
    }
    const std::string at = path ? host_path(path) : std::string();
    if (at.empty()) return errno = ENOENT, -1;
    const bool text = !(flags & O_BINARY);
    const int h = ::open(at.c_str(), flags & ~(O_TEXT | O_BINARY), mode);
    if (h >= 0) text_handles()[h] = text;
    return h;
}

int zfdos_creat(const char* path, int mode) {
    return zfdos_open(path, O_WRONLY | O_CREAT | O_TRUNC, mode);
}

// Handles 0 and 1 are the console while they are the terminal, as CON.
int zfdos_read(int handle, void* buffer, unsigned count) {
    if (handle == 0 && zf::dos::stdin_is_keyboard())
        return zf::dos::console_read(static_cast<char*>(buffer), count);
    if (!is_text(handle)) return static_cast<int>(::read(handle, buffer, count));
    auto* out = static_cast<char*>(buffer);
    unsigned n = 0;
    while (n < count) {
        char c;
        const ssize_t got = ::read(handle, &c, 1);
        if (got < 0) return n ? static_cast<int>(n) : -1;
        if (got == 0) break;
        if (c == 0x1A) {
            ::lseek(handle, -1, SEEK_CUR);  // ^Z stays the end
            break;
        }
        if (c == '\r') {
            char next;
            const ssize_t more = ::read(handle, &next, 1);
            if (more == 1 && next == '\n') {
                c = '\n';
            } else if (more == 1) {
                ::lseek(handle, -1, SEEK_CUR);
            }
        }
        out[n++] = c;
    }
    return static_cast<int>(n);
}

int zfdos_write(int handle, const void* buffer, unsigned count) {
    if (handle == 1 && !zf::dos::reopened(stdout) &&
        guarded([] { return pc::stdout_is_console(); })) {
        zf::dos::console_write(static_cast<const char*>(buffer), count);
        return static_cast<int>(count);
    }
    if (!is_text(handle)) return static_cast<int>(::write(handle, buffer, count));
    const auto* in = static_cast<const char*>(buffer);
    std::string disk;
    for (unsigned i = 0; i < count; ++i) {
        if (in[i] == '\n') disk += '\r';
        disk += in[i];
    }
    const ssize_t put = ::write(handle, disk.data(), disk.size());
    if (put < 0) return -1;
    return put == static_cast<ssize_t>(disk.size()) ? static_cast<int>(count)
                                                    : static_cast<int>(put);
}

int zfdos_close(int handle) {
    text_handles().erase(handle);
    return ::close(handle);
}

long zfdos_lseek(int handle, long offset, int whence) {
    return static_cast<long>(::lseek(handle, offset, whence));
}

long zfdos_tell(int handle) {
    return zfdos_lseek(handle, 0, SEEK_CUR);
}

long zfdos_filelength(int handle) {
    struct stat st;
    if (::fstat(handle, &st) != 0) return -1;
    return static_cast<long>(st.st_size);
}

int zfdos_eof(int handle) {
    const long at = zfdos_tell(handle), size = zfdos_filelength(handle);
    if (at < 0 || size < 0) return -1;
    return at >= size ? 1 : 0;
}

int zfdos_setmode(int handle, int mode) {
    const bool was = is_text(handle);
    if (mode != O_TEXT && mode != O_BINARY) return errno = EINVAL, -1;
    text_handles()[handle] = mode == O_TEXT;
    return was ? O_TEXT : O_BINARY;
}

int zfdos_unlink(const char* path) {
    if (!path) return errno = EINVAL, -1;
    return guarded([&] {
        pc::Regs r;
        r.ah = 0x41;
        r.far = const_cast<char*>(path);
        pc::int86(0x21, r);
        return r.carry ? (errno = ENOENT, -1) : 0;
    });
}

}  // extern "C"
