// zenfold-pdf-writer PATH [a4|letter]: lays out the printed bytes the
// library sends and adds the pages to the PDF file PATH, as the library's
// printer does for a destination named *.pdf. A program of its own, so
// that a document nobody vouches for is read here, not in the program the
// user types into, and so that the PDF libraries are loaded only by it.
#include <poll.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "pc/render/pdf_writer/page_writer.h"
#include "pc/render/pdf_writer/writer_protocol.h"

namespace {

using namespace pc::render;
namespace proto = pc::render::writer_protocol;

// A page is written this long after its form feed unless more bytes come,
// so that a long printout is written once and not once per page; and at
// least twice as long as the last write took.
constexpr int kSettleMs = 20;
// Reading and writing the file once may take no longer than this.
constexpr unsigned kWriteSeconds = 30;

char g_timeout_line[512];
std::size_t g_timeout_len = 0;

void on_alarm(int) {
    if (write(1, g_timeout_line, g_timeout_len) < 0) {
        // Nobody to tell.
    }
    _exit(1);
}

void say(const std::string& line) {
    const std::string s = line + "\n";
    for (std::size_t at = 0; at < s.size();) {
        const ssize_t w = write(1, s.data() + at, s.size() - at);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return;  // the library has gone: the pages still go to the file
        at += static_cast<std::size_t>(w);
    }
}

int elapsed_ms(const timespec& since) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int>((now.tv_sec - since.tv_sec) * 1000 +
                            (now.tv_nsec - since.tv_nsec) / 1000000);
}

class Writer {
public:
    Writer(const std::string& path, Paper paper) : pages_(path, paper), path_(path) {}

    bool start() {
        std::string why;
        arm(0);
        const bool ok = pages_.check(&why);
        alarm(0);
        say(ok ? "ready" : "error 0 " + why);
        return ok;
    }

    // Runs until the end; the exit status.
    int run() {
        std::string in;
        char buf[65536];
        int settle_ms = kSettleMs;
        for (;;) {
            const bool waiting = !failed_ && pages_.unwritten(false) > 0;
            pollfd p{0, POLLIN, 0};
            const int ready = poll(&p, 1, waiting ? settle_ms : -1);
            if (ready < 0 && errno == EINTR) continue;
            if (ready == 0) {
                timespec start{};
                clock_gettime(CLOCK_MONOTONIC, &start);
                attempt(false);
                settle_ms = std::max(kSettleMs, 2 * elapsed_ms(start));
                continue;
            }
            const ssize_t n = read(0, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                // The program has gone without a word: the last page goes
                // to the file as it is, with one more try after a failure.
                attempt(true);
                return pages_.unwritten(true) == 0 && given_up_ == 0 ? 0 : 1;
            }
            in.append(buf, static_cast<std::size_t>(n));
            std::size_t at = 0;
            for (;;) {
                const int status = take(in, &at);
                if (status >= 0) return status;
                if (status == -2) break;
            }
            in.erase(0, at);
        }
    }

private:
    // One message from `in` at `at`: -1 when taken, -2 when incomplete, or
    // the exit status when the writer is done.
    int take(const std::string& in, std::size_t* at) {
        if (*at >= in.size()) return -2;
        const char kind = in[*at];
        if (kind == proto::kData) {
            if (in.size() - *at < 5) return -2;
            std::uint32_t n = 0;
            for (int i = 4; i >= 1; --i) n = n << 8 | static_cast<unsigned char>(in[*at + i]);
            if (n > proto::kMaxData) return bad();
            if (in.size() - *at - 5 < n) return -2;
            pages_.put(std::string_view(in).substr(*at + 5, n));
            *at += 5 + n;
            return -1;
        }
        ++*at;
        if (kind == proto::kEnd) ending_ = true;
        if (kind == proto::kGiveUp) {
            given_up_ += pages_.drop(ending_);
            failed_ = false;
        } else if (kind == proto::kRetry || kind == proto::kEnd) {
            failed_ = false;
            if (!attempt(ending_)) return -1;
        } else {
            return bad();
        }
        if (!ending_) {
            say("ok");
            return -1;
        }
        say("done " + std::to_string(pages_.written()) + " " + std::to_string(given_up_));
        return given_up_ == 0 ? 0 : 1;
    }

    int bad() {
        say("error " + std::to_string(pages_.unwritten(true)) +
            " the PDF writer was sent something it does not know");
        return 2;
    }

    bool attempt(bool last) {
        std::string why;
        arm(pages_.unwritten(last));
        const bool ok = pages_.write(last, &why);
        alarm(0);
        if (!ok) {
            failed_ = true;
            say("error " + std::to_string(pages_.unwritten(last)) + " " + why);
        }
        return ok;
    }

    // A document that takes too long to read ends the writer with a word.
    void arm(int pages) {
        const std::string line = "error " + std::to_string(pages) + " " + path_ +
                                 ": reading and writing it took more than " +
                                 std::to_string(kWriteSeconds) + " seconds\n";
        g_timeout_len = std::min(line.size(), sizeof g_timeout_line);
        std::memcpy(g_timeout_line, line.data(), g_timeout_len);
        alarm(kWriteSeconds);
    }

    PageWriter pages_;
    std::string path_;
    bool failed_ = false, ending_ = false;
    int given_up_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    Paper paper = Paper::letter;
    std::string why;
    if (argc < 2 || argc > 3 || (argc == 3 && !parse_paper(argv[2], &paper, &why))) {
        say("error 0 usage: zenfold-pdf-writer PATH [a4|letter]" + (why.empty() ? "" : ": " + why));
        return 2;
    }
    // A library that went away must not end the writer before the pages
    // are in the file.
    signal(SIGPIPE, SIG_IGN);
    struct sigaction sa {};
    sa.sa_handler = on_alarm;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGALRM, &sa, nullptr);
    Writer w(argv[1], paper);
    if (!w.start()) return 1;
    return w.run();
}
