// Running speaker_probe on the terminal host, on a pseudo-terminal of its
// own, with the environment a test gives it.
#pragma once
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "common/run_program.h"

namespace audio_test {

// Runs speaker_probe in a child process whose terminal is a new 80 by 25 pseudo-terminal, and
// gathers what it writes there. The parent loops over three jobs: reading output, sending the one
// signal or text asked for, and checking whether the child has ended. Both the exit and the
// timeout path reap the child before the result is returned.
struct ProbeResult {
    int status = -1;     // as waitpid gives it
    bool ended = false;  // within the time allowed
    std::string output;  // everything written to the terminal
    double seconds = 0;
    int bells() const {
        int n = 0;
        for (char c : output) n += c == '\a';
        return n;
    }
};

struct ProbeOptions {
    std::vector<std::string> args;
    // Variables set (or, with a null value, removed) for the probe.
    std::vector<std::pair<std::string, const char*>> env;
    // Negative sends nothing, and that holds for `type_after` too.
    int signal_after_ms = -1;  // send `signal` this long after the start
    int signal = SIGTERM;
    std::string type_after;  // or type these bytes instead
    int timeout_ms = 15000;
};

inline ProbeResult run_probe(const ProbeOptions& o) {
    ProbeResult r;
    winsize ws{};
    ws.ws_row = 25, ws.ws_col = 80;
    int master = -1, slave = -1;
    const std::string bin = test_support::bin_path("speaker_probe");
    // The result keeps its defaults here: status -1 and `ended` false.
    if (openpty(&master, &slave, nullptr, nullptr, &ws) != 0) return r;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // Only a session leader can take a controlling terminal, so this comes before TIOCSCTTY.
        setsid();
        ioctl(slave, TIOCSCTTY, 0);
        dup2(slave, 0), dup2(slave, 1), dup2(slave, 2);
        close(master);
        setenv("TERM", "xterm", 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        // Applied after the defaults above, so a test can replace or remove TERM and LC_ALL as
        // well.
        for (const auto& [name, value] : o.env) {
            if (value)
                setenv(name.c_str(), value, 1);
            else
                unsetenv(name.c_str());
        }
        std::vector<char*> argv{const_cast<char*>("speaker_probe")};
        for (const std::string& a : o.args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(bin.c_str(), argv.data());
        // Reached only if execv fails; _exit skips the exit handlers and stdio buffers copied from
        // the test process.
        _exit(99);
    }
    // With the parent's copy closed, the child's side alone keeps the slave open.
    close(slave);
    auto elapsed_ms = [&] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now() - start)
            .count();
    };
    bool signalled = false;
    for (;;) {
        pollfd p{master, POLLIN, 0};
        // The 10 ms limit keeps the signal, exit and timeout checks running while the child is
        // silent; steady reading keeps it from blocking on a full terminal buffer.
        if (poll(&p, 1, 10) > 0) {
            char buf[4096];
            const ssize_t n = read(master, buf, sizeof buf);
            if (n > 0) r.output.append(buf, static_cast<std::size_t>(n));
        }
        if (!signalled && o.signal_after_ms >= 0 && elapsed_ms() >= o.signal_after_ms) {
            signalled = true;
            if (o.type_after.empty())
                kill(pid, o.signal);
            else if (write(master, o.type_after.data(), o.type_after.size()) < 0)
                break;
        }
        if (waitpid(pid, &r.status, WNOHANG) == pid) {
            r.ended = true;
            char buf[4096];
            ssize_t n;
            pollfd q{master, POLLIN, 0};
            // Output written just before the exit may still be queued in the master.
            while (poll(&q, 1, 0) > 0 && (n = read(master, buf, sizeof buf)) > 0)
                r.output.append(buf, static_cast<std::size_t>(n));
            break;
        }
        if (elapsed_ms() > o.timeout_ms) {
            // `ended` stays false, and the status reports SIGKILL unless the child ended just
            // before it.
            kill(pid, SIGKILL);
            waitpid(pid, &r.status, 0);
            break;
        }
    }
    r.seconds = double(elapsed_ms()) / 1000;
    close(master);
    return r;
}

}  // namespace audio_test
