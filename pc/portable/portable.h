// The few POSIX calls the machine and the programs use that Windows' C
// library names otherwise or lacks, and the calls that differ between the
// two. Included after the system headers it stands in for.
#pragma once
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <initializer_list>

#ifndef _WIN32
#include <pthread.h>
#include <signal.h>
#include <unistd.h>
#endif

#ifdef _WIN32
#include <direct.h>
#include <io.h>

#include <cstddef>
#include <initializer_list>

// Handles are not inherited unless asked for; no controlling terminals.
#ifndef O_CLOEXEC
#define O_CLOEXEC _O_NOINHERIT
#endif
#ifndef O_NOCTTY
#define O_NOCTTY 0
#endif
// No FIFOs to open without waiting for a reader.
#ifndef O_NONBLOCK
#define O_NONBLOCK 0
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

// Writes all of `p`: 0, or the errno of the write that failed. A pipe or
// FIFO whose reader went raises no SIGPIPE here: it is an error (EPIPE).
inline int write_reporting_errors(int fd, const char* p, std::size_t n) {
#ifdef _WIN32
    while (n > 0) {
        const unsigned chunk = n > 0x40000000 ? 0x40000000u : static_cast<unsigned>(n);
        const int w = _write(fd, p, chunk);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return w < 0 ? errno : EIO;
        p += w, n -= static_cast<std::size_t>(w);
    }
    return 0;
#else
    sigset_t pipe_only, old;
    sigemptyset(&pipe_only);
    sigaddset(&pipe_only, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    const bool was_pending = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipe_only, &old);
    int err = 0;
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            err = w < 0 ? errno : EIO;
            break;
        }
        p += w, n -= static_cast<std::size_t>(w);
    }
    // The SIGPIPE this write raised is taken back rather than left for
    // the unblock; one already pending before stays.
    if (err == EPIPE && !was_pending) {
        const timespec none{0, 0};
        sigtimedwait(&pipe_only, nullptr, &none);
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    return err;
#endif
}

// Back to blocking I/O on `fd`, opened with O_NONBLOCK so that a FIFO with
// no reader did not block the open. Windows has no FIFOs.
inline void clear_nonblocking(int fd) {
#ifdef _WIN32
    (void)fd;
#else
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
#endif
}

// A child forked and then signalled must be able to die of it, even when
// this process ignores or blocks those signals (both survive fork and
// exec). Windows has no fork.
inline void default_signals_in_forked_children() {
#ifndef _WIN32
    ::pthread_atfork(nullptr, nullptr, [] {
        for (int sig : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2})
            ::signal(sig, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
    });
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
