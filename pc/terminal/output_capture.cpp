// A thread keeps the pipe drained, so that a program writing much never
// blocks on a full pipe. One pipe for both keeps their order.
#include "pc/terminal/output_capture.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "pc/terminal/signals.h"

namespace pc::term {

namespace {

static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<void*>::is_always_lock_free,
              "a signal handler reads these");

// The capture a signal handler shows; one at a time.
std::atomic<OutputCapture*> g_active{nullptr};

// An fd clear of 0-2, which may be closed and so the lowest free.
int high_fd(int fd) {
    if (fd < 0 || fd > 2) return fd;
    const int high = fcntl(fd, F_DUPFD_CLOEXEC, 3);
    ::close(fd);
    return high;
}

bool high_pipe(int fds[2]) {
    int p[2];
    if (pipe2(p, O_CLOEXEC) != 0) return false;
    for (int i : {0, 1}) fds[i] = high_fd(p[i]);
    if (fds[0] >= 0 && fds[1] >= 0) return true;
    for (int i : {0, 1})
        if (fds[i] >= 0) ::close(fds[i]);
    return false;
}

// write(), read() and pread() only: these run in signal handlers too.
void write_all(int fd, const char* p, std::size_t n) {
    while (n > 0) {
        const ssize_t put = write(fd, p, n);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return;
        p += put, n -= static_cast<std::size_t>(put);
    }
}

void copy_held(int held, int out) {
    char buf[4096];
    for (off_t at = 0;;) {
        const ssize_t got = pread(held, buf, sizeof buf, at);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return;
        write_all(out, buf, static_cast<std::size_t>(got));
        at += got;
    }
}

}  // namespace

void OutputCapture::start(bool out, bool err) {
    if (started_) return;
    const bool take[3] = {false, out, err};
    if (!take[1] && !take[2]) return;
    if (!high_pipe(pipe_)) return;
    held_ = high_fd(memfd_create("zenfold-output", MFD_CLOEXEC));
    if (held_ < 0 || !high_pipe(stop_)) {
        for (int fd : {pipe_[0], pipe_[1], held_})
            if (fd >= 0) ::close(fd);
        held_ = -1;
        return;
    }
    std::fflush(stdout);
    std::fflush(stderr);
    for (int fd : {1, 2}) {
        if (!take[fd]) continue;
        saved_[fd] = fcntl(fd, F_DUPFD_CLOEXEC, 3);
        if (saved_[fd] >= 0 && dup2(pipe_[1], fd) < 0) {
            ::close(saved_[fd]);
            saved_[fd] = -1;
        }
    }
    ::close(pipe_[1]);
    // Line by line, as on the terminal, so that the two keep their order.
    if (saved_[1] >= 0) std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    started_ = true;
    signalled_ = false;
    parked_ = false;
    // The reader takes no signals: the handler waits for it to stop.
    sigset_t all, old;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &old);
    reader_ = std::thread([this] { read_loop(); });
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    g_active = this;
    set_output_hook(&OutputCapture::on_signal);
}

void OutputCapture::read_loop() {
    char buf[4096];
    bool stopping = false;
    while (!signalled_) {
        pollfd fds[2] = {{pipe_[0], POLLIN, 0}, {stop_[0], POLLIN, 0}};
        // Once told to stop, only what is already in the pipe is taken: a
        // child that still holds the pipe must not keep the program from ending.
        const int n = poll(fds, stopping ? 1 : 2, stopping ? 0 : -1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        if (!stopping && (fds[1].revents & POLLIN)) stopping = true;
        if (fds[0].revents & (POLLIN | POLLHUP)) {
            const ssize_t got = read(pipe_[0], buf, sizeof buf);
            if (got <= 0) break;
            write_all(held_, buf, static_cast<std::size_t>(got));
        }
    }
    parked_ = true;
}

void OutputCapture::finish() {
    if (!started_) return;
    started_ = false;
    OutputCapture* self = this;
    g_active.compare_exchange_strong(self, nullptr);
    std::fflush(stdout);
    std::fflush(stderr);
    int out = -1;
    for (int fd : {1, 2}) {
        if (saved_[fd] < 0) continue;
        dup2(saved_[fd], fd);
        ::close(saved_[fd]);
        saved_[fd] = -1;
        out = fd;
    }
    write_all(stop_[1], "", 1);
    reader_.join();
    for (int fd : {pipe_[0], stop_[0], stop_[1]}) ::close(fd);
    // Both went to the terminal: either shows it there.
    if (out >= 0) copy_held(held_, out);
    ::close(held_);
    held_ = -1;
}

void OutputCapture::on_signal() {
    if (OutputCapture* c = g_active.exchange(nullptr)) c->finish_from_signal();
}

void OutputCapture::finish_from_signal() {
    signalled_ = true;
    write_all(stop_[1], "", 1);
    // A chunk the reader holds is in the file a moment later.
    const timespec ms{0, 1000000};
    for (int i = 0; i < 500 && !parked_; ++i) nanosleep(&ms, nullptr);
    // The terminal back on fds 1 and 2 for the held text and what comes after it.
    int out = -1;
    for (int fd : {1, 2})
        if (saved_[fd] >= 0 && dup2(saved_[fd], fd) >= 0) out = fd;
    if (out < 0) return;
    copy_held(held_, out);
    // Shown once, should the program go on (a handler of its own took the signal).
    if (ftruncate(held_, 0) != 0) {
    }
    // Then what the reader had not taken; no writer is left but a child.
    char buf[4096];
    for (;;) {
        pollfd p{pipe_[0], POLLIN, 0};
        if (poll(&p, 1, 0) <= 0 || !(p.revents & (POLLIN | POLLHUP))) break;
        const ssize_t got = read(pipe_[0], buf, sizeof buf);
        if (got <= 0) break;
        write_all(out, buf, static_cast<std::size_t>(got));
    }
}

}  // namespace pc::term
