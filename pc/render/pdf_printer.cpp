#include "pc/render/pdf_printer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "pc/render/pdf_append.h"
#include "pc/machine/sigpipe_guard.h"

namespace pc::render {
namespace {

// A page is written this long after its form feed unless more bytes come,
// so that a long printout is written once and not once per page; and at
// least twice as long as the last write took, so that a document of many
// pages printed one by one does not keep the writer rewriting it.
constexpr int kSettleMs = 20;

int elapsed_ms(const timespec& since) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int>((now.tv_sec - since.tv_sec) * 1000 +
                            (now.tv_nsec - since.tv_nsec) / 1000000);
}

void say(int fd, const std::string& line) {
    const std::string s = line + "\n";
    if (::write(fd, s.data(), s.size()) < 0) {
        // Nobody to tell.
    }
}

// A file of our own beside `path`, for writing it whole and renaming.
int temp_beside(const std::string& path, std::string* temp) {
    const auto slash = path.rfind('/');
    *temp = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) +
            ".zenfold-pdf-XXXXXX";
    const int fd = mkostemp(temp->data(), O_CLOEXEC);
    if (fd >= 0) fchmod(fd, 0644);
    return fd;
}

// The document in a new file beside `path` (named in `temp`): the new
// pages, after the earlier ones when there are any. False with `temp`
// empty when no file can be made there.
bool write_beside(const PageLayout& layout, Paper paper, const std::string& earlier,
                  const std::string& path, std::string* temp, std::string* why) {
    std::string pages;
    const int fd = temp_beside(path, &pages);
    if (fd < 0) {
        temp->clear();
        *why = std::strerror(errno);
        return false;
    }
    bool ok = write_pdf(layout.sheets(), paper, fd, why);
    if (::close(fd) != 0 && ok) ok = false, *why = std::strerror(errno);
    *temp = pages;
    if (!ok || earlier.empty()) return ok;
    const int out = temp_beside(path, temp);
    if (out >= 0) ::close(out);
    ok = out >= 0 && append_pdf(earlier, pages, *temp, why);
    if (out < 0) *why = std::strerror(errno);
    unlink(pages.c_str());
    if (out < 0) temp->clear();
    return ok;
}

// Writes the whole document next to the file and renames it over the file,
// so that a reader never meets half a PDF; in place when that cannot be
// (a device, or a directory we may not write in) and the file held no
// pages before.
bool write_document(const PageLayout& layout, const std::string& path, Paper paper,
                    const std::string& earlier, std::string* why) {
    struct stat st {};
    const bool regular = lstat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode);
    if (regular) {
        std::string temp;
        bool ok = write_beside(layout, paper, earlier, path, &temp, why);
        if (ok && rename(temp.c_str(), path.c_str()) == 0) return true;
        if (ok) *why = std::strerror(errno);
        if (!temp.empty()) unlink(temp.c_str());
        if (!temp.empty() || !earlier.empty()) {
            *why = path + ": " + *why;
            return false;
        }
    }
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        *why = path + ": " + std::strerror(errno);
        return false;
    }
    bool ok = write_pdf(layout.sheets(), paper, fd, why);
    if (::close(fd) != 0 && ok) ok = false, *why = std::strerror(errno);
    if (!ok) *why = path + ": " + *why;
    return ok;
}

[[noreturn]] void run_writer(int in, int status, const std::string& path, Paper paper,
                             const std::string& earlier) {
    // The end of the bytes ends the writer; the signals that end the
    // program (a Ctrl-C reaches the whole process group) must not.
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGTSTP}) signal(sig, SIG_IGN);
    // The program's own handlers (a terminal to restore) are not the writer's.
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) signal(sig, SIG_DFL);
    PageLayout layout;
    bool unwritten = false, ok = true;
    int settle_ms = kSettleMs;
    char buf[65536];
    for (;;) {
        pollfd p{in, POLLIN, 0};
        const int ready = poll(&p, 1, unwritten ? settle_ms : -1);
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) {
            std::string why;
            timespec start{};
            clock_gettime(CLOCK_MONOTONIC, &start);
            ok = write_document(layout, path, paper, earlier, &why);
            settle_ms = std::max(kSettleMs, 2 * elapsed_ms(start));
            if (!ok) say(status, why);
            unwritten = false;
            continue;
        }
        const ssize_t n = read(in, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        const std::size_t pages = layout.finished().size();
        layout.put(std::string_view(buf, static_cast<std::size_t>(n)));
        if (layout.finished().size() != pages) unwritten = true;
    }
    std::string why;
    ok = write_document(layout, path, paper, earlier, &why);
    if (!ok) say(status, why);
    _exit(ok ? 0 : 1);
}

// Waits for the writer's lines; with `block` false only takes what is there.
std::string last_line(int fd, bool block) {
    std::string all;
    char buf[1024];
    for (;;) {
        if (!block) {
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, 0) <= 0) break;
        }
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        all.append(buf, static_cast<std::size_t>(n));
    }
    while (!all.empty() && all.back() == '\n') all.pop_back();
    const auto nl = all.rfind('\n');
    return nl == std::string::npos ? all : all.substr(nl + 1);
}

}  // namespace

PdfPrinter::~PdfPrinter() {
    std::string why;
    close(&why);
}

bool PdfPrinter::open(std::string* why) {
    if (is_open()) return true;
    const int probe = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (probe < 0) {
        *why = path_ + ": " + std::strerror(errno);
        return false;
    }
    // Pages printed before, by this program or another, stay: ours go after
    // them. Read once, as from then on the file holds ours too.
    if (!earlier_read_) {
        std::string earlier;
        struct stat st {};
        if (fstat(probe, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
            earlier.resize(static_cast<std::size_t>(st.st_size));
            const ssize_t n = pread(probe, earlier.data(), earlier.size(), 0);
            earlier.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
            if (std::string what; !readable_pdf(earlier, &what)) {
                ::close(probe);
                *why = path_ + ": " + what + "; it is left as it is";
                return false;
            }
        }
        earlier_ = std::move(earlier);
        earlier_read_ = true;
    }
    ::close(probe);
    int data[2], status[2];
    if (pipe2(data, O_CLOEXEC) != 0) {
        *why = std::string("cannot start the PDF writer: ") + std::strerror(errno);
        return false;
    }
    if (pipe2(status, O_CLOEXEC) != 0) {
        *why = std::string("cannot start the PDF writer: ") + std::strerror(errno);
        ::close(data[0]), ::close(data[1]);
        return false;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        *why = std::string("cannot start the PDF writer: ") + std::strerror(errno);
        for (int fd : {data[0], data[1], status[0], status[1]}) ::close(fd);
        return false;
    }
    if (pid == 0) {
        ::close(data[1]), ::close(status[0]);
        run_writer(data[0], status[1], path_, paper_, earlier_);
    }
    ::close(data[0]), ::close(status[1]);
    data_fd_ = data[1], status_fd_ = status[0];
    writer_ = pid;
    const std::string again = sent_;
    sent_.clear();
    return again.empty() || send(again.data(), again.size(), why);
}

bool PdfPrinter::send(const char* data, std::size_t n, std::string* why) {
    // A writer that went away must not end the program by SIGPIPE.
    const SigpipeGuard no_sigpipe;
    bool ok = true;
    const std::size_t before = sent_.size();
    sent_.append(data, n);
    while (n > 0) {
        const ssize_t w = ::write(data_fd_, data, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            *why = path_ + ": the PDF writer stopped";
            sent_.resize(before);  // the caller still holds them
            ok = false;
            break;
        }
        data += w, n -= static_cast<std::size_t>(w);
    }
    return ok;
}

bool PdfPrinter::write(const char* data, std::size_t n, std::string* why) {
    if (!open(why)) return false;
    const std::string failure = last_line(status_fd_, false);
    if (!failure.empty()) {
        *why = failure;
        return false;
    }
    return send(data, n, why);
}

bool PdfPrinter::close(std::string* why) {
    if (!is_open()) return true;
    ::close(data_fd_);
    data_fd_ = -1;
    const std::string failure = last_line(status_fd_, true);
    ::close(status_fd_);
    status_fd_ = -1;
    int st = 0;
    while (waitpid(writer_, &st, 0) < 0 && errno == EINTR) {
    }
    writer_ = -1;
    if (WIFEXITED(st) && WEXITSTATUS(st) == 0) return true;
    *why = !failure.empty() ? failure : path_ + ": the PDF writer failed";
    return false;
}

}  // namespace pc::render
