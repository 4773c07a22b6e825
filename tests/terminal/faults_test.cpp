// The real demonstration on a pseudo-terminal under what terminals do to
// programs: closed under it, resized without end, flooded, or not there
// for standard output at all. Whatever happens it ends in good time,
// without spinning, and leaves its files whole.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>

#include "common/run_program.h"
#include "common/temp_dir.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Ended {
    bool ended = false;
    int status = 0;
    double cpu_s = 0, after_s = 0;
};

// zfkdemo with a pseudo-terminal as its controlling terminal.
class Demo {
public:
    struct Options {
        bool ignore_hangup = false;
        bool close_stdout = false;
        std::string audio = "off";
        std::string program = "zfkdemo";
        std::string printer = "";      // ZENFOLD_PRINTER, when set
        std::string stderr_path = "";  // standard error there instead of the terminal
    };
    explicit Demo(const Options& o) {
        winsize ws{};
        ws.ws_row = 25, ws.ws_col = 80;
        openpty(&master_, &slave_, nullptr, nullptr, &ws);
        const std::string program = test_support::bin_path(o.program);
        pid_ = fork();
        if (pid_ == 0) {
            setsid();
            ioctl(slave_, TIOCSCTTY, 0);
            dup2(slave_, 0), dup2(slave_, 1), dup2(slave_, 2);
            close(master_), close(slave_);
            if (o.close_stdout) close(1), close(2);
            if (o.ignore_hangup) signal(SIGHUP, SIG_IGN);
            if (!o.stderr_path.empty())
                dup2(open(o.stderr_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
            if (!o.printer.empty()) setenv("ZENFOLD_PRINTER", o.printer.c_str(), 1);
            setenv("TERM", "xterm-256color", 1);
            setenv("LC_ALL", "C.UTF-8", 1);
            setenv("ZENFOLD_AUDIO", o.audio.c_str(), 1);
            execl(program.c_str(), o.program.c_str(), static_cast<char*>(nullptr));
            _exit(99);
        }
        close(slave_);
        // Typing must never block while the program waits to write.
        fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    }
    ~Demo() {
        if (pid_ > 0) kill(pid_, SIGKILL), waitpid(pid_, nullptr, 0);
        if (master_ >= 0) close(master_);
    }

    // Output until `text` shows (or five seconds pass).
    bool until(const std::string& text) {
        const auto end = Clock::now() + std::chrono::seconds(5);
        while (Clock::now() < end) {
            if (out_.find(text) != std::string::npos) return true;
            drain(50);
        }
        return false;
    }
    void drain(int timeout_ms) {
        char buf[65536];
        pollfd p{master_, POLLIN, 0};
        while (poll(&p, 1, timeout_ms) > 0) {
            const ssize_t n = read(master_, buf, sizeof buf);
            if (n <= 0) break;
            out_.append(buf, static_cast<std::size_t>(n));
            timeout_ms = 0;
        }
    }
    // Types the keys, as much of them as the terminal takes in `seconds`
    // (a paste waits for the program to read it); returns how much.
    std::size_t type(const std::string& keys, double seconds = 10) {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        std::size_t at = 0;
        while (at < keys.size() && Clock::now() < end) {
            const ssize_t n =
                write(master_, keys.data() + at, std::min<std::size_t>(keys.size() - at, 4096));
            if (n < 0 && errno != EAGAIN) break;  // the program has gone
            if (n > 0) at += static_cast<std::size_t>(n);
            drain(n > 0 ? 0 : 5);  // the program blocks on a full terminal
        }
        return at;
    }
    void resize(int rows, int cols) {
        winsize ws{};
        ws.ws_row = static_cast<unsigned short>(rows),
        ws.ws_col = static_cast<unsigned short>(cols);
        ioctl(master_, TIOCSWINSZ, &ws);
    }
    void hang_up() {
        close(master_);
        master_ = -1;
    }
    void clear() { out_.clear(); }
    bool running() {
        if (pid_ > 0 && waitpid(pid_, &status_, WNOHANG) == pid_) pid_ = -1, exited_ = true;
        return pid_ > 0;
    }
    // Waits up to `seconds` for the program to end.
    Ended wait(double seconds) {
        Ended e;
        if (exited_) {
            e.ended = true;
            e.status = status_;
            return e;
        }
        const auto start = Clock::now();
        while (std::chrono::duration<double>(Clock::now() - start).count() < seconds) {
            rusage ru{};
            if (master_ >= 0) drain(0);
            if (wait4(pid_, &e.status, WNOHANG, &ru) == pid_) {
                e.ended = true;
                e.cpu_s = static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
                          static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
                pid_ = -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        e.after_s = std::chrono::duration<double>(Clock::now() - start).count();
        return e;
    }

private:
    int master_ = -1, slave_ = -1;
    bool exited_ = false;
    int status_ = 0;
    pid_t pid_ = -1;
    std::string out_;
};

// A WAV file whose header says what the file holds.
std::string wav_problem(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return "no file";
    std::string bytes;
    char buf[65536];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.append(buf, n);
    std::fclose(f);
    auto u32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        std::memcpy(&v, bytes.data() + at, 4);
        return v;
    };
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0) return "no RIFF header";
    if (u32(4) != bytes.size() - 8) return "RIFF size is not the file's";
    const auto data = bytes.find("data", 12);
    if (data == std::string::npos) return "no data chunk";
    if (u32(data + 4) != bytes.size() - data - 8) return "data size is not the file's";
    if (bytes.size() - data - 8 < 4800) return "hardly any sound";
    return "";
}

struct HangUp {
    const char* what;
    bool ignore_hangup;
    bool in_the_tune;
};

void PrintTo(const HangUp& h, std::ostream* os) {
    *os << h.what;
}

class TerminalClosed : public ::testing::TestWithParam<HangUp> {};

// The terminal closed under the program (its window shut): it ends within
// a second, whether the hang-up signal reaches it or is ignored and only
// the terminal's reads fail; it does not spin, and the speaker's WAV file
// is whole.
TEST_P(TerminalClosed, TheProgramEndsAndItsFilesAreWhole) {
    const HangUp c = GetParam();
    test_support::TempDir dir;
    const std::string wav = dir / "tune.wav";
    Demo d({.ignore_hangup = c.ignore_hangup, .audio = c.in_the_tune ? wav : "off"});
    ASSERT_TRUE(d.until("Main Menu"));
    if (c.in_the_tune) {
        d.type("S");
        ASSERT_TRUE(d.until("Sound Functions"));
        std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the tune is playing
    }
    d.hang_up();
    const Ended e = d.wait(1.0);
    ASSERT_TRUE(e.ended) << "still running a second after the terminal closed";
    const bool ended_as_told = c.ignore_hangup
                                   ? WIFEXITED(e.status) && WEXITSTATUS(e.status) == 1
                                   : WIFSIGNALED(e.status) && WTERMSIG(e.status) == SIGHUP;
    EXPECT_TRUE(ended_as_told) << e.status;
    EXPECT_LT(e.cpu_s, 2.0) << "it spun";
    EXPECT_EQ(c.in_the_tune ? wav_problem(wav) : "", "");
}

INSTANTIATE_TEST_SUITE_P(Demo, TerminalClosed,
                         ::testing::Values(HangUp{"HangUpAtTheMenu", false, false},
                                           HangUp{"HangUpIgnoredAtTheMenu", true, false},
                                           HangUp{"HangUpDuringTheTune", false, true},
                                           HangUp{"HangUpIgnoredDuringTheTune", true, true}),
                         [](const auto& info) { return std::string(info.param.what); });

// The terminal closed while the printer's question waits for its answer,
// the hang-up signal ignored: the question ends as every other wait does.
TEST(TerminalFaults, HangUpIgnoredDuringThePrintersQuestion) {
    test_support::TempDir dir;
    const std::string err = dir / "stderr";
    Demo d({.ignore_hangup = true,
            .program = "pcselftest",
            .printer = "/dev/full",
            .stderr_path = err});
    ASSERT_TRUE(d.until("Last key:"));
    d.type("p");
    ASSERT_TRUE(d.until("Abort, Retry, Ignore?"));
    d.hang_up();
    const Ended e = d.wait(2.0);
    ASSERT_TRUE(e.ended) << "still asking two seconds after the terminal closed";
    EXPECT_TRUE(WIFEXITED(e.status) && WEXITSTATUS(e.status) == 1) << e.status;
    EXPECT_LT(e.cpu_s, 1.0) << "it spun";
    EXPECT_NE(test_support::read_file(err).find("zenfold: the terminal has gone"),
              std::string::npos)
        << test_support::read_file(err);
}

// Hundreds of size changes a second for three seconds, down to 1 x 1: the
// program stays, and draws its screen again once the terminal is large
// enough.
TEST(TerminalFaults, ResizeStorm) {
    Demo d({});
    ASSERT_TRUE(d.until("Main Menu"));
    std::mt19937 rng(7);
    const auto end = Clock::now() + std::chrono::seconds(3);
    for (int n = 0; Clock::now() < end; ++n) {
        const int rows = n % 5 == 0 ? 1 : 1 + static_cast<int>(rng() % 70);
        const int cols = n % 5 == 0 ? 1 : 1 + static_cast<int>(rng() % 200);
        d.resize(rows, cols);
        d.drain(0);
        std::this_thread::sleep_for(std::chrono::microseconds(2500));
    }
    d.resize(25, 80);
    d.clear();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    d.type(" ");  // any key; the program draws its screen again
    EXPECT_TRUE(d.until("Main Menu"));
    ASSERT_TRUE(d.running());
    d.type("\x1b");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    d.type("\x1b");
    const Ended e = d.wait(5);
    ASSERT_TRUE(e.ended);
    EXPECT_TRUE(WIFEXITED(e.status) && WEXITSTATUS(e.status) == 0) << e.status;
}

// Pasted text, control characters and escape sequences whole and broken,
// for five seconds: the program takes them as keys, whatever they do, and
// still ends on Esc.
TEST(TerminalFaults, FloodOfPastedTextAndEscapeSequences) {
    Demo d({});
    ASSERT_TRUE(d.until("Main Menu"));
    const char* const sequences[] = {"\x1b[A",       "\x1b[B",      "\x1b[1;5C", "\x1bOP",
                                     "\x1b[15~",     "\x1b[M !!",   "\x1b[200~", "\x1b[201~",
                                     "\x1b[?1;2c",   "\x1b[99;99R", "\x1b[",     "\x1bO",
                                     "\x1b]0;x\x07", "\xc3\xa9",    "\xff\xfe"};
    std::mt19937 rng(11);
    std::string flood;
    while (flood.size() < 512 * 1024) {
        if (rng() % 4 == 0)
            flood += sequences[rng() % std::size(sequences)];
        else
            flood += static_cast<char>(rng() % 4 == 0 ? rng() % 32 : 32 + rng() % 95);
    }
    // Not the terminal's own controls: Ctrl-C, Ctrl-\\ and Ctrl-Z end or
    // stop the program, Ctrl-S stops its output until Ctrl-Q.
    for (char control : {'\x03', '\x1c', '\x1a', '\x13', '\x11'}) std::erase(flood, control);
    const std::size_t typed = d.type(flood, 5);
    EXPECT_GT(typed, 4096u) << "the program took hardly any keys";
    // Esc ends a screen and, at the main menu, the program.
    for (int i = 0; i < 100 && d.running(); ++i) {
        d.type("\r\x1b");
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        d.drain(0);
    }
    const Ended e = d.wait(5);
    ASSERT_TRUE(e.ended) << "still running after the flood and a hundred Esc keys";
    EXPECT_TRUE(WIFEXITED(e.status) && WEXITSTATUS(e.status) == 0) << e.status;
}

// Standard output and standard error closed: the screen still goes to the
// terminal, and the program ends normally.
TEST(TerminalFaults, StandardOutputAndErrorClosed) {
    Demo d({.close_stdout = true});
    ASSERT_TRUE(d.until("Main Menu"));
    d.type("\x1b");
    const Ended e = d.wait(5);
    ASSERT_TRUE(e.ended);
    EXPECT_TRUE(WIFEXITED(e.status) && WEXITSTATUS(e.status) == 0) << e.status;
}

}  // namespace
