// A thread keeps the pipe drained, so that a program writing much never
// blocks on a full pipe. One pipe for both keeps their order.
#include "pc/terminal/output_capture.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace pc::term {

namespace {

// A pipe clear of fds 0-2, which may be closed and so the lowest free.
bool high_pipe(int fds[2]) {
    int p[2];
    if (pipe2(p, O_CLOEXEC) != 0) return false;
    for (int i : {0, 1}) {
        fds[i] = p[i] > 2 ? p[i] : fcntl(p[i], F_DUPFD_CLOEXEC, 3);
        if (fds[i] != p[i]) ::close(p[i]);
    }
    if (fds[0] >= 0 && fds[1] >= 0) return true;
    for (int i : {0, 1})
        if (fds[i] >= 0) ::close(fds[i]);
    return false;
}

}  // namespace

void OutputCapture::start(bool out, bool err) {
    if (started_) return;
    const bool take[3] = {false, out, err};
    if (!take[1] && !take[2]) return;
    if (!high_pipe(pipe_)) return;
    if (!high_pipe(stop_)) {
        ::close(pipe_[0]), ::close(pipe_[1]);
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
    reader_ = std::thread([this] { read_loop(); });
}

void OutputCapture::read_loop() {
    char buf[4096];
    bool stopping = false;
    for (;;) {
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
            std::lock_guard<std::mutex> lock(mutex_);
            held_.append(buf, static_cast<std::size_t>(got));
        }
    }
}

void OutputCapture::finish() {
    if (!started_) return;
    started_ = false;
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
    if (write(stop_[1], "", 1) < 0) {
    }
    reader_.join();
    for (int fd : {pipe_[0], stop_[0], stop_[1]}) ::close(fd);
    // Both went to the terminal: either shows it there.
    for (std::size_t at = 0; out >= 0 && at < held_.size();) {
        const ssize_t put = write(out, held_.data() + at, held_.size() - at);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) break;
        at += static_cast<std::size_t>(put);
    }
    held_.clear();
}

}  // namespace pc::term
