// The few POSIX calls the machine and the programs use that Windows' C
// library names otherwise or lacks; elsewhere this header only includes
// the system's own. Included after the system headers it stands in for.
#pragma once
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>

#include <csignal>

#ifdef _WIN32
#include <direct.h>
#include <io.h>

#include <cstddef>

// Handles are not inherited unless asked for; no controlling terminals.
#ifndef O_CLOEXEC
#define O_CLOEXEC _O_NOINHERIT
#endif
#ifndef O_NOCTTY
#define O_NOCTTY 0
#endif

inline tm* localtime_r(const time_t* t, tm* out) {
    return localtime_s(out, t) == 0 ? out : nullptr;
}

// No symbolic links to look at rather than through.
inline int lstat(const char* path, struct stat* st) {
    return stat(path, st);
}

// A read at an offset that leaves no shared position to race on
// (portable.cpp).
ssize_t pread(int fd, void* buf, std::size_t n, off_t offset);

inline char* mkdtemp(char* pattern) {
    if (_mktemp(pattern) == nullptr || _mkdir(pattern) != 0) return nullptr;
    return pattern;
}
#endif

namespace pc {

// Standard input and output, and every file opened from now on, carry
// bytes as they are: Windows' C library would otherwise turn line ends
// into CR LF and stop reading at Ctrl-Z.
void binary_files();

// What tells one file from another however it was named: device and
// inode, or on Windows the volume and file index. False when it cannot be
// had.
struct FileId {
    unsigned long long volume = 0, index = 0;
    friend bool operator==(const FileId&, const FileId&) = default;
};
bool file_id(int fd, FileId* out);
bool file_id(const char* path, FileId* out);

// A reader leaving a pipe, or a file reaching its size limit, is a failed
// write rather than the program's end. Windows raises neither.
inline void ignore_write_signals() {
#ifndef _WIN32
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

// Seconds east of UTC of the local time `tm` (as localtime_r gave it for `t`).
inline long utc_offset(const tm& local, time_t t) {
#ifdef _WIN32
    tm copy = local;
    return static_cast<long>(_mkgmtime(&copy) - t);
#else
    (void)t;
    return local.tm_gmtoff;
#endif
}

}  // namespace pc
