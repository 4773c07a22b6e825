// The UTF-8 probe: one character and a cursor position report.
#include "pc/terminal/utf8_probe.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace pc::term {
namespace {

bool write_all(int fd, std::string_view s) {
    while (!s.empty()) {
        const ssize_t n = write(fd, s.data(), s.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        s.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Finds a report "Esc [ row ; col R" in `in`; returns its column and takes
// it out, leaving what else came (typed keys) in place. 0: none yet.
int take_report(std::string& in) {
    for (std::size_t at = in.find("\033["); at != std::string::npos;
         at = in.find("\033[", at + 1)) {
        std::size_t i = at + 2;
        int numbers[2] = {0, 0}, which = 0;
        bool digits = false;
        for (; i < in.size(); ++i) {
            const char c = in[i];
            if (c >= '0' && c <= '9' && numbers[which] < 10000) {
                numbers[which] = numbers[which] * 10 + (c - '0');
                digits = true;
            } else if (c == ';' && which == 0 && digits) {
                which = 1;
                digits = false;
            } else {
                break;
            }
        }
        if (i < in.size() && in[i] == 'R' && which == 1 && digits) {
            in.erase(at, i + 1 - at);
            return numbers[1];
        }
    }
    return 0;
}

}  // namespace

bool answers_as_utf8(int in_fd, int out_fd, std::string_view query, std::string_view wipe,
                     int timeout_ms, std::string* typed) {
    if (query.empty()) return false;
    termios saved{};
    if (tcgetattr(in_fd, &saved) != 0) return false;
    termios raw = saved;
    raw.c_lflag &= ~(ICANON | ECHO);
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    if (tcsetattr(in_fd, TCSANOW, &raw) != 0) return false;

    // U+00E9 is one column wide; a terminal that takes its two bytes as
    // two characters of another code moves two.
    int column = 0;
    std::string in;
    if (write_all(out_fd, std::string("\r\xC3\xA9") + std::string(query))) {
        using Clock = std::chrono::steady_clock;
        const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
        while (column == 0) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now())
                    .count();
            if (left <= 0) break;
            pollfd p{in_fd, POLLIN, 0};
            const int ready = poll(&p, 1, static_cast<int>(left));
            if (ready < 0 && errno == EINTR) continue;
            if (ready <= 0) break;
            char buf[256];
            const ssize_t n = read(in_fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            in.append(buf, static_cast<std::size_t>(n));
            column = take_report(in);
        }
    }
    write_all(out_fd, wipe);
    tcsetattr(in_fd, TCSANOW, &saved);
    typed->append(in);
    return column == 2;
}

}  // namespace pc::term
