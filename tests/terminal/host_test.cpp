// The terminal host as a program meets it: started with no terminal or an
// unknown one, and ended by signals.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "common/run_program.h"
#include "terminal/pty_screen.h"

namespace {

std::string selftest() {
    return test_support::bin_path("pcselftest");
}

std::string read_some(int fd, int timeout_ms) {
    std::string out;
    char buf[4096];
    pollfd p{fd, POLLIN, 0};
    while (poll(&p, 1, timeout_ms) > 0) {
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    return out;
}

// pcselftest with the terminal on a pseudo-terminal whose slave end the
// test keeps, so that its modes can be read after the program is gone.
struct OnPty {
    explicit OnPty(const char* term, const char* locale = "C.UTF-8") {
        winsize ws{};
        ws.ws_row = 25, ws.ws_col = 80;
        openpty(&master, &slave, nullptr, nullptr, &ws);
        tcgetattr(slave, &before);
        pid = fork();
        if (pid == 0) {
            setsid();
            ioctl(slave, TIOCSCTTY, 0);
            dup2(slave, 0), dup2(slave, 1), dup2(slave, 2);
            close(master);
            setenv("TERM", term, 1);
            setenv("LC_ALL", locale, 1);
            execl(selftest().c_str(), "pcselftest", static_cast<char*>(nullptr));
            _exit(99);
        }
    }
    ~OnPty() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        close(master), close(slave);
    }
    // Output until `needle` shows up (or a few seconds pass).
    std::string until(const std::string& needle) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (out.find(needle) == std::string::npos && std::chrono::steady_clock::now() < end)
            out += read_some(master, 50);
        return out;
    }
    int wait() {
        int status = 0;
        for (int i = 0; i < 500 && waitpid(pid, &status, WNOHANG) == 0; ++i) {
            out += read_some(master, 10);
        }
        pid = -1;
        out += read_some(master, 20);
        return status;
    }

    int master = -1, slave = -1;
    pid_t pid = -1;
    termios before{};
    std::string out;
};

struct Refused {
    const char* type;
    const char* line;
};

class RefusedTerminal : public ::testing::TestWithParam<Refused> {};

// One line, status 1, nothing drawn and the modes as they were: a terminal
// type that is unknown, or that cannot move the cursor.
TEST_P(RefusedTerminal, FailsWithOneLineAndTouchesNothing) {
    OnPty p(GetParam().type);
    const int status = p.wait();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(p.out, std::string("zenfold: ") + GetParam().line + "\r\n");
    termios after{};
    tcgetattr(p.slave, &after);
    EXPECT_EQ(after.c_lflag & (ICANON | ECHO | ISIG), p.before.c_lflag & (ICANON | ECHO | ISIG));
    EXPECT_EQ(after.c_oflag & OPOST, p.before.c_oflag & OPOST);
}

INSTANTIATE_TEST_SUITE_P(
    Types, RefusedTerminal,
    ::testing::Values(
        Refused{"zf-no-such-terminal", "unknown terminal type 'zf-no-such-terminal'"},
        Refused{"dumb",
                "the terminal type 'dumb' cannot move the cursor, so the screen cannot be drawn"}),
    [](const auto& info) { return info.index == 0 ? std::string("Unknown") : "NoCursorMotion"; });

// Without a UTF-8 locale the terminal is asked; this one never answers, so
// the screen comes in the locale's characters and the line-drawing set.
TEST(TerminalHost, ATerminalThatDoesNotAnswerTheProbeGetsTheFallBack) {
    OnPty p("xterm-256color", "C");
    const std::string out = p.until("Last key:");
    EXPECT_EQ(out.find("\r\xC3\xA9\x1b[6n"), 0u) << "asked before the session starts";
    EXPECT_NE(out.find("\x1b(0"), std::string::npos) << "the line-drawing set";
    EXPECT_EQ(out.find("\xE2\x95\x90"), std::string::npos) << "no UTF-8 double line";
}

// A terminal that answers the probe only after it gave up: the report,
// coming in among the keys, must not become keys. One of them is also
// xterm's Shift-F3, which curses reads as a key the PC does not have.
TEST(TerminalHost, AReportAfterTheProbeGaveUpIsNoKey) {
    for (const char* report : {"\x1b[1;2R", "\x1b[7;3R", "\x1b[25;80R"}) {
        SCOPED_TRACE(report + 1);
        OnPty p("xterm-256color", "C");
        p.until("Last key:");  // drawn: the probe has given up
        if (write(p.master, report, std::strlen(report)) < 0) FAIL();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (write(p.master, "x", 1) != 1) FAIL();
        zftest::Emulator emu(25, 80, false);
        auto row = [&](int r) {
            std::string s;
            for (int c = 0; c < 80; ++c) s += static_cast<char>(emu.glyph(r, c));
            return s.substr(0, s.find_last_not_of(' ') + 1);
        };
        std::size_t fed = 0;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (row(22).find("Last key: 120") == std::string::npos &&
               std::chrono::steady_clock::now() < end) {
            p.out += read_some(p.master, 50);
            emu.feed(p.out.substr(fed));
            fed = p.out.size();
        }
        EXPECT_EQ(row(22), "Last key: 120 ('x')");
        EXPECT_EQ(row(20), "Keys: 120") << "the only key typed";
    }
}

TEST(TerminalHost, NoTerminalAtAllFailsWithOneLine) {
    int err[2];
    ASSERT_EQ(pipe(err), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        setsid();  // no controlling terminal
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0), dup2(null, 1), dup2(err[1], 2);
        setenv("TERM", "xterm", 1);
        execl(selftest().c_str(), "pcselftest", static_cast<char*>(nullptr));
        _exit(99);
    }
    close(err[1]);
    const std::string said = read_some(err[0], 5000);
    int status = 0;
    waitpid(pid, &status, 0);
    close(err[0]);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(said.rfind("zenfold: no terminal", 0), 0u) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
}

class EndedBySignal : public ::testing::TestWithParam<int> {};

// The alternate screen is left and the modes are the shell's again, and
// the program ends as the signal ends it.
TEST_P(EndedBySignal, TerminalIsRestored) {
    const int sig = GetParam();
    OnPty p("xterm-256color");
    ASSERT_NE(p.until("self-test").find("\x1b[?1049h"), std::string::npos);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // blocked for a key
    kill(p.pid, sig);
    const int status = p.wait();
    // A sanitizer build reports fatal signals itself and exits.
    if ((sig == SIGSEGV || sig == SIGBUS) && WIFEXITED(status)) {
        EXPECT_NE(WEXITSTATUS(status), 0);
    } else {
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        EXPECT_EQ(WTERMSIG(status), sig);
    }
    EXPECT_NE(p.out.rfind("\x1b[?1049l"), std::string::npos);
    termios after{};
    tcgetattr(p.slave, &after);
    EXPECT_EQ(after.c_lflag & (ICANON | ECHO | ISIG), p.before.c_lflag & (ICANON | ECHO | ISIG));
    EXPECT_EQ(after.c_iflag & ICRNL, p.before.c_iflag & ICRNL);
}

INSTANTIATE_TEST_SUITE_P(Signals, EndedBySignal,
                         ::testing::Values(SIGINT, SIGTERM, SIGHUP, SIGSEGV, SIGBUS, SIGABRT),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

TEST(TerminalHost, CtrlCFromTheKeyboardEndsTheProgram) {
    OnPty p("xterm-256color");
    p.until("self-test");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (write(p.master, "\x03", 1) != 1) FAIL();
    const int status = p.wait();
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGINT);
    EXPECT_NE(p.out.rfind("\x1b[?1049l"), std::string::npos);
}

TEST(TerminalHost, QuitsOnEscTwiceAndLeavesTheAlternateScreen) {
    OnPty p("xterm-256color");
    p.until("self-test");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (write(p.master, "\x1b", 1) != 1) FAIL();
    p.until("Esc again");
    if (write(p.master, "\x1b", 1) != 1) FAIL();
    const int status = p.wait();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_NE(p.out.rfind("\x1b[?1049l"), std::string::npos);
    termios after{};
    tcgetattr(p.slave, &after);
    EXPECT_EQ(after.c_lflag & (ICANON | ECHO), p.before.c_lflag & (ICANON | ECHO));
}

}  // namespace
