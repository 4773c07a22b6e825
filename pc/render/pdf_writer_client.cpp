#include "pc/render/pdf_writer_client.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "pc/machine/sigpipe_guard.h"
#include "pc/render/pdf_writer/writer_protocol.h"

extern char** environ;

namespace pc::render {
namespace {

namespace proto = writer_protocol;

constexpr const char* kProgram = "zenfold-pdf-writer";
// The writer bounds its own reading and writing of the file; this is for
// a writer that is stuck all the same.
constexpr int kAnswerMs = 60'000;
constexpr int kReapMs = 5'000;

std::string directory_of(const std::string& file) {
    char real[PATH_MAX];
    if (file.empty() || !realpath(file.c_str(), real)) return {};
    std::string s = real;
    return s.substr(0, s.rfind('/'));
}

std::string why_ended(int status) {
    if (WIFSIGNALED(status))
        return std::string("the PDF writer was ended by signal ") +
               std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")";
    return "the PDF writer ended with status " + std::to_string(WEXITSTATUS(status));
}

}  // namespace

std::string pdf_writer_program() {
    if (const char* named = std::getenv("ZENFOLD_PDF_WRITER"); named && *named) return named;
    std::string candidates[3];
    // Beside the shared library that holds this code.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&pdf_writer_program), &info) && info.dli_fname)
        if (std::string dir = directory_of(info.dli_fname); !dir.empty())
            candidates[0] = dir + "/zenfold/" + kProgram;
    // A program in bin/ (or tests/) of a build tree, or of a prefix.
    if (std::string dir = directory_of("/proc/self/exe"); !dir.empty())
        candidates[1] = dir + "/../lib/zenfold/" + kProgram;
#ifdef ZENFOLD_PDF_WRITER_INSTALLED
    candidates[2] = ZENFOLD_PDF_WRITER_INSTALLED;
#endif
    for (const std::string& c : candidates)
        if (!c.empty() && access(c.c_str(), X_OK) == 0) return c;
    return {};
}

bool PdfWriterClient::open(std::string* why) {
    if (is_open()) return true;
    failed_ = false;
    failure_.clear();
    const std::string program = pdf_writer_program();
    if (program.empty()) {
        *why = std::string("the PDF writer program ") + kProgram +
               " is not installed (ZENFOLD_PDF_WRITER names none)";
        return false;
    }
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
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, data[0], 0);
    posix_spawn_file_actions_adddup2(&files, status[1], 1);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    // Nothing else of the program's: a pipe it holds open would not end.
    posix_spawn_file_actions_addclosefrom_np(&files, 3);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // A group of its own: the Ctrl-C or hang-up that ends the program does
    // not reach it, and it writes the last page once the program has gone.
    // Signals the program ignores are not ignored there.
    sigset_t defaults, none;
    sigemptyset(&defaults);
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGALRM, SIGTSTP, SIGTTIN, SIGTTOU})
        sigaddset(&defaults, sig);
    sigemptyset(&none);
    posix_spawnattr_setflags(
        &attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setsigmask(&attr, &none);
    std::string path = path_;
    std::string paper = paper_name(paper_);
    std::string prog = program;
    char* argv[] = {prog.data(), path.data(), paper.data(), nullptr};
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, program.c_str(), &files, &attr, argv, environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attr);
    ::close(data[0]), ::close(status[1]);
    if (rc != 0) {
        ::close(data[1]), ::close(status[0]);
        *why = "cannot start the PDF writer " + program + ": " + std::strerror(rc);
        return false;
    }
    data_fd_ = data[1], status_fd_ = status[0], writer_ = pid;
    heard_.clear();
    // A writer that ends before its first word held no pages.
    const std::string earlier_loss = loss_;
    std::string line;
    if (!answer(&line, why)) {
        loss_ = earlier_loss;
        return false;
    }
    if (take_answer(line, why)) return true;
    // It refused the file and has ended; nothing was lost.
    failed_ = false;
    std::string ignored;
    ended(&ignored, false);
    return false;
}

bool PdfWriterClient::take_answer(const std::string& line, std::string* why) {
    if (line == "ready" || line == "ok") {
        failed_ = false;
        return true;
    }
    if (line.compare(0, 6, "error ") == 0) {
        const auto space = line.find(' ', 6);
        unwritten_ = std::atoi(line.c_str() + 6);
        failure_ = space == std::string::npos ? line.substr(6) : line.substr(space + 1);
        failed_ = true;
        *why = failure_;
        return false;
    }
    if (line.compare(0, 5, "done ") == 0) {
        int written = 0, given_up = 0;
        if (std::sscanf(line.c_str() + 5, "%d %d", &written, &given_up) == 2) written_ = written;
        failed_ = false;
        std::string ignored;
        ended(&ignored, false);
        return true;
    }
    *why = "the PDF writer said something it should not: " + line;
    return false;
}

bool PdfWriterClient::answer(std::string* line, std::string* why) {
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    for (;;) {
        if (const auto nl = heard_.find('\n'); nl != std::string::npos) {
            *line = heard_.substr(0, nl);
            heard_.erase(0, nl + 1);
            return true;
        }
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const long waited =
            (now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000;
        pollfd p{status_fd_, POLLIN, 0};
        const int ready =
            waited >= kAnswerMs ? 0 : poll(&p, 1, static_cast<int>(kAnswerMs - waited));
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) {
            kill(writer_, SIGKILL);
            ended(why, true);
            *why = loss_ = path_ + ": the PDF writer gave no answer in " +
                           std::to_string(kAnswerMs / 1000) + " seconds and was stopped";
            return false;
        }
        char buf[1024];
        const ssize_t n = read(status_fd_, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ended(why, true);
            return false;
        }
        heard_.append(buf, static_cast<std::size_t>(n));
    }
}

// The writer has ended or is to end: the pipes closed, the process reaped.
// With `unexpected`, pages it held may be lost, and why says how it ended.
void PdfWriterClient::ended(std::string* why, bool unexpected) {
    if (data_fd_ >= 0) ::close(data_fd_);
    if (status_fd_ >= 0) ::close(status_fd_);
    data_fd_ = status_fd_ = -1;
    if (writer_ <= 0) return;
    int status = 0;
    pid_t got = 0;
    for (int waited = 0; (got = waitpid(writer_, &status, WNOHANG)) == 0; waited += 10) {
        if (waited == kReapMs) kill(writer_, SIGKILL);
        const timespec tick{0, 10'000'000};
        nanosleep(&tick, nullptr);
    }
    writer_ = -1;
    failed_ = false;
    if (!unexpected) return;
    *why = path_ + ": " + (got > 0 ? why_ended(status) : std::string("the PDF writer has gone"));
    if (!failure_.empty()) *why += " (" + failure_ + ")";
    loss_ = *why;
}

bool PdfWriterClient::send(const char* data, std::size_t n, std::string* why) {
    // A writer that went away must not end the program by SIGPIPE.
    const SigpipeGuard no_sigpipe;
    while (n > 0) {
        const ssize_t w = ::write(data_fd_, data, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            ended(why, true);
            return false;
        }
        data += w, n -= static_cast<std::size_t>(w);
    }
    return true;
}

bool PdfWriterClient::send_command(char c, std::string* why) {
    return is_open() && send(&c, 1, why);
}

bool PdfWriterClient::write(const char* data, std::size_t n, std::string* why) {
    if (!is_open()) {
        *why = loss_.empty() ? path_ + ": the PDF writer has ended" : loss_;
        return false;
    }
    if (failed_) {
        *why = failure_;
        return false;
    }
    if (!take_said(why)) return false;
    while (n > 0) {
        const std::size_t part = std::min<std::size_t>(n, proto::kMaxData);
        char head[5] = {proto::kData};
        for (int i = 0; i < 4; ++i) head[1 + i] = static_cast<char>(part >> (8 * i) & 0xFF);
        if (!send(head, sizeof head, why) || !send(data, part, why)) return false;
        data += part, n -= part;
    }
    return true;
}

bool PdfWriterClient::retry(std::string* why) {
    std::string line;
    if (!send_command(proto::kRetry, why) || !answer(&line, why)) return false;
    return take_answer(line, why);
}

void PdfWriterClient::give_up() {
    std::string why, line;
    const int pages = unwritten_;
    const std::string reason = failure_;
    if (!send_command(proto::kGiveUp, &why) || !answer(&line, &why)) return;
    lost_ += pages;
    if (pages > 0) loss_ = reason;
    take_answer(line, &why);
}

bool PdfWriterClient::end(std::string* why) {
    // A failure the writer reported meanwhile is told first; one already
    // told is tried again with the last page.
    if (!failed_ && !take_said(why)) return false;
    std::string line;
    if (!send_command(proto::kEnd, why) || !answer(&line, why)) return false;
    return take_answer(line, why);
}

// What the writer said without being asked: a failed write, or its end.
bool PdfWriterClient::take_said(std::string* why) {
    for (pollfd p{status_fd_, POLLIN, 0};
         heard_.find('\n') != std::string::npos || poll(&p, 1, 0) > 0;) {
        std::string line;
        if (!answer(&line, why) || !take_answer(line, why)) return false;
    }
    return true;
}

void PdfWriterClient::close() {
    if (!is_open()) return;
    if (std::string why; !end(&why) && is_open()) give_up();
    std::string ignored;
    ended(&ignored, false);
}

}  // namespace pc::render
