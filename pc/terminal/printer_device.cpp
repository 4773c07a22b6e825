// The printer device: bytes to a file or a command, failures put to the user.
#include "pc/terminal/printer_device.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "pc/machine/sigpipe_guard.h"
#include "pc/render/pdf_writer_client.h"

namespace pc::term {
namespace {

constexpr std::size_t kChunk = 4096;
// The prompt's lines are the screen's width.
constexpr std::size_t kPromptWidth = 80;

// Set by fail_at_exit; checked by the last of the exit handlers (this
// object is made before main), once every note is out.
bool g_fail_at_exit = false;
struct FailAtExit {
    ~FailAtExit() {
        if (!g_fail_at_exit) return;
        std::fflush(nullptr);
        _exit(1);
    }
} g_fail_at_exit_status;

// A reason over as many lines as it takes, broken at spaces where it can.
std::vector<std::string> wrapped(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (text.size() - at > kPromptWidth) {
        std::size_t cut = text.rfind(' ', at + kPromptWidth);
        if (cut == std::string::npos || cut <= at) cut = at + kPromptWidth;
        lines.push_back(text.substr(at, cut - at));
        at = cut < text.size() && text[cut] == ' ' ? cut + 1 : cut;
    }
    lines.push_back(text.substr(at));
    return lines;
}

bool names_pdf(const std::string& name) {
    return name.size() > 4 && strcasecmp(name.c_str() + name.size() - 4, ".pdf") == 0;
}

std::string plural(long n) {
    return std::to_string(n) + (n == 1 ? " byte" : " bytes");
}

}  // namespace

PrinterDevice::PrinterDevice(std::string destination, std::string directory, Ask ask, Abort abort)
    : ask_(std::move(ask)), abort_(std::move(abort)) {
    if (!destination.empty() && destination[0] == '|') {
        command_ = true;
        target_ = destination.substr(1);
    } else {
        target_ = destination.empty() ? "zenfold-printer.txt" : destination;
        if (target_[0] != '/' && !directory.empty()) target_ = directory + "/" + target_;
    }
}

PrinterDevice::~PrinterDevice() {
    close_destination();
    if (capture_fd_ >= 0) ::close(capture_fd_);
}

void PrinterDevice::put(std::uint8_t byte) {
    pending_.push_back(static_cast<char>(byte));
    if (byte == '\n' || byte == '\f' || pending_.size() >= kChunk) flush();
}

bool PrinterDevice::open_destination(std::string* why) {
    if (!command_ && !pdf_ && names_pdf(target_))
        pdf_ = std::make_unique<render::PdfWriterClient>(target_, render::paper_from_environment());
    if (pdf_) return pdf_->open(why);
    if (fd_ >= 0) return true;
    if (!command_) {
        fd_ = ::open(target_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (fd_ < 0) *why = target_ + ": " + std::strerror(errno);
        return fd_ >= 0;
    }
    if (capture_fd_ < 0) {
        const char* tmp = std::getenv("TMPDIR");
        std::string name = std::string(tmp && *tmp ? tmp : "/tmp") + "/zenfold-printer-XXXXXX";
        capture_fd_ = mkostemp(name.data(), O_CLOEXEC);
        if (capture_fd_ >= 0) unlink(name.c_str());
    }
    int p[2];
    if (pipe2(p, O_CLOEXEC) != 0) {
        *why = std::string("cannot start '") + target_ + "': " + std::strerror(errno);
        return false;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        *why = std::string("cannot start '") + target_ + "': " + std::strerror(errno);
        ::close(p[0]), ::close(p[1]);
        return false;
    }
    if (pid == 0) {
        // Its output would scribble over the screen: it is kept for later.
        dup2(p[0], 0);
        const int out = capture_fd_ >= 0 ? capture_fd_ : ::open("/dev/null", O_WRONLY);
        dup2(out, 1);
        dup2(out, 2);
        signal(SIGPIPE, SIG_DFL);
        execl("/bin/sh", "sh", "-c", target_.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    ::close(p[0]);
    fd_ = p[1];
    child_ = pid;
    return true;
}

void PrinterDevice::close_destination() {
    if (pdf_) pdf_->close();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (child_ > 0) {
        int status = 0;
        while (waitpid(child_, &status, 0) < 0 && errno == EINTR) {
        }
        if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
            failures_.push_back("the printer command '" + target_ + "' ended with status " +
                                std::to_string(WEXITSTATUS(status)));
        else if (WIFSIGNALED(status))
            failures_.push_back("the printer command '" + target_ + "' was ended by signal " +
                                std::to_string(WTERMSIG(status)));
        child_ = -1;
    }
}

bool PrinterDevice::write_pending(std::string* why) {
    if (pdf_) {
        if (!pdf_->write(pending_.data(), pending_.size(), why)) return false;
        sent_ += static_cast<long>(pending_.size());
        pending_.clear();
        return true;
    }
    // A file whose name is gone (its directory removed) would take the
    // bytes and keep them where nobody can find them.
    if (struct stat st{};
        !command_ && fstat(fd_, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 0) {
        *why = target_ + ": the file has been removed";
        return false;
    }
    // A command that went away must not end the program by SIGPIPE.
    const SigpipeGuard no_sigpipe;
    bool ok = true;
    while (!pending_.empty()) {
        const ssize_t w = ::write(fd_, pending_.data(), pending_.size());
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            *why = (command_ ? "'" + target_ + "'" : target_) + ": " +
                   std::strerror(w < 0 ? errno : EIO);
            ok = false;
            break;
        }
        sent_ += w;
        pending_.erase(0, static_cast<std::size_t>(w));
    }
    return ok;
}

void PrinterDevice::flush() {
    while (!pending_.empty()) {
        if (skipping_job_) {
            // Up to the job's end, the form feed; what follows starts the next.
            const auto end = pending_.find('\f');
            const std::size_t n = end == std::string::npos ? pending_.size() : end + 1;
            discarded_ += static_cast<long>(n);
            pending_.erase(0, n);
            if (end != std::string::npos) skipping_job_ = false;
            continue;
        }
        std::string why;
        const bool opened = open_destination(&why);
        if (opened && write_pending(&why)) return;
        // Reopened on retry; the PDF writer holds its pages and tries again.
        if (opened && !pdf_) close_destination();
        const char answer = ask(opened, why);
        if (answer == 'R' && pdf_ && pdf_->failed()) pdf_->retry(&why);
        if (answer != 'R' && pdf_ && pdf_->failed()) pdf_->give_up();
        if (answer != 'R' && pdf_) refusal_ = why;
        if (answer == 'A') {
            discarded_ += static_cast<long>(pending_.size());
            pending_.clear();
            if (!ending_) abort_();  // at the end the program is ending already
            return;
        }
        // A destination that cannot even be opened will not take the next
        // line either: the rest of the job goes without asking again.
        if (answer == 'I') {
            skipping_job_ = !opened && pending_.find('\f') == std::string::npos;
            discarded_ += static_cast<long>(pending_.size());
            pending_.clear();
        }
    }
}

void PrinterDevice::check() {
    std::string why;
    if (!pdf_ || !pdf_->is_open() || ending_ || pdf_->write(nullptr, 0, &why)) return;
    while (pdf_->failed()) {
        const char answer = ask(true, why);
        if (answer == 'R' && pdf_->retry(&why)) return;
        if (answer == 'R') continue;
        pdf_->give_up();
        refusal_ = why;
        if (answer == 'A') abort_();
    }
}

char PrinterDevice::ask(bool opened, const std::string& why) {
    std::vector<std::string> lines{opened ? "Write fault error writing device PRN"
                                          : "Not ready error writing device PRN"};
    for (std::string& line : wrapped(why)) lines.push_back(std::move(line));
    lines.push_back("Abort, Retry, Ignore? ");
    return ask_(lines);
}

void PrinterDevice::end() {
    ending_ = true;
    flush();
    if (!pdf_ || !pdf_->is_open()) return;
    // The program is ending: Abort and Ignore both leave the pages.
    for (std::string why; !pdf_->end(&why) && pdf_->is_open();)
        if (ask(true, why) != 'R') pdf_->give_up();
}

bool PrinterDevice::pages_lost() const {
    return pdf_ && (!pdf_->loss().empty() || discarded_ > 0);
}

void fail_at_exit() {
    g_fail_at_exit = true;
}

std::string PrinterDevice::note() const {
    if (sent_ == 0 && discarded_ == 0 && pending_.empty()) return {};
    std::string s = "zenfold: ";
    if (pdf_ && !pdf_->loss().empty()) {
        const int lost = pdf_->lost_pages();
        s += "printer output (" + plural(sent_) + ") was not all printed as PDF pages to " +
             target_ + ": " + pdf_->loss() +
             (lost > 0 ? "; " + std::to_string(lost) + (lost == 1 ? " page was" : " pages were") +
                             " lost"
                       : "");
    } else if (sent_ == 0)
        s += command_ ? "nothing was sent to the command '" + target_ + "'"
                      : "nothing was printed to " + target_;
    else
        s += "printer output (" + plural(sent_) + ") " +
             (command_             ? "was sent to the command '" + target_ + "'"
              : names_pdf(target_) ? "was printed as PDF pages to " + target_
                                   : "was appended to " + target_);
    if (discarded_) s += "; " + plural(discarded_) + " could not be printed and were discarded";
    if (discarded_ && !refusal_.empty() && (!pdf_ || refusal_ != pdf_->loss()))
        s += " (" + refusal_ + ")";
    if (!pending_.empty())
        s += "; " + plural(static_cast<long>(pending_.size())) + " were not sent";
    s += "\n";
    return s;
}

std::string PrinterDevice::finish() {
    if (!pending_.empty()) flush();
    close_destination();
    std::string s = note();
    for (const auto& f : failures_) s += "zenfold: " + f + "\n";
    if (capture_fd_ >= 0) {
        char buf[2048];
        const ssize_t n = pread(capture_fd_, buf, sizeof buf, 0);
        if (n > 0) s += "zenfold: the printer command said:\n" + std::string(buf, n);
        if (n > 0 && buf[n - 1] != '\n') s += "\n";
    }
    failures_.clear();
    return s;
}

}  // namespace pc::term
