// A program in a real terminal multiplexer, for end-to-end tests: one
// server per session, on a socket file of its own, so that nothing is
// shared with the user's sessions, with other tests or with the session
// before (a killed server may still hold its socket while the next starts).
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace test_support {

// What the shell command writes to standard output.
inline std::string shell(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
        pclose(p);
    }
    return out;
}

inline bool tmux_installed() {
    return std::system("tmux -V >/dev/null 2>&1") == 0;
}

// For a test's body or SetUp.
#define ZF_SKIP_WITHOUT_TMUX() \
    if (!::test_support::tmux_installed()) GTEST_SKIP() << "tmux is not installed"

class TmuxSession {
public:
    // The session's files are `prefix`, the process and a count, then their
    // own ending.
    explicit TmuxSession(const std::string& prefix) {
        static int sessions = 0;
        base_ = prefix + "-" + std::to_string(getpid()) + "-" + std::to_string(sessions++);
        socket_ = file(".sock"), conf_ = file(".conf"), script_ = file(".sh");
    }
    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;
    ~TmuxSession() {
        if (started_) tmux("kill-server");
        for (const std::string& f : files_) std::remove(f.c_str());
    }

    // A path beside the session's own files, removed with them.
    std::string file(const std::string& ending) {
        files_.push_back(base_ + ending);
        return files_.back();
    }

    // Runs the shell script `script` in an 80 x 25 window; returns what
    // tmux said, nothing when it started.
    std::string start(const std::string& script) {
        // The description tmux's own panes want, where it is installed.
        const bool has_tmux_terminfo = std::system("infocmp tmux-256color >/dev/null 2>&1") == 0;
        std::ofstream(conf_) << "set -g default-terminal "
                             << (has_tmux_terminfo ? "tmux-256color" : "screen-256color") << "\n"
                             << "set -g escape-time 0\nset -g status off\n";
        std::ofstream(script_) << script;
        started_ = true;
        return tmux("new-session -d -s t -x 80 -y 25 'sh " + script_ + "'");
    }

    std::string tmux(const std::string& args) {
        return shell("tmux -u -S " + socket_ + " -f " + conf_ + " " + args + " 2>&1");
    }

    // Keys in send-keys' words: "Enter", "C-c", "'typed text'".
    void keys(const std::string& k) { tmux("send-keys -t t " + k); }

    // A line that wrapped comes back whole, for texts longer than a row.
    void join_wrapped_lines() { join_ = true; }

    // The pane's text; `options` go to capture-pane, such as -e for colours.
    std::string screen(const std::string& options = "") {
        return tmux(std::string("capture-pane -p") + (join_ ? " -J " : " ") + options + " -t t");
    }

    // Waits for `text` to show (or, not `present`, to go); returns the
    // screen, and fails the test when it never does.
    std::string wait_for(const std::string& text, bool present = true,
                         std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            const std::string s = screen();
            if ((s.find(text) != std::string::npos) == present) return s;
            if (std::chrono::steady_clock::now() > end) {
                ADD_FAILURE() << (present ? "never showed: " : "never went away: ") << text << "\n"
                              << s;
                return s;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    // Sends the keys once `text` shows.
    void at(const std::string& text, const std::string& k) {
        wait_for(text);
        keys(k);
    }

private:
    std::string base_, socket_, conf_, script_;
    std::vector<std::string> files_;
    bool started_ = false, join_ = false;
};

}  // namespace test_support
