// A program recorded in tmux while a thread samples what the pane shows,
// and the check that a headless replay showed each sample at the same
// program time.
#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/tmux_session.h"
#include "zenfold/pc/headless.h"

namespace recordtest {

inline long long wall_us() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The screen's lines with the blanks that end them dropped, as tmux gives them.
inline std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        while (!l.empty() && l.back() == ' ') l.pop_back();
        lines.push_back(l);
    }
    while (lines.size() < 25) lines.emplace_back();
    lines.resize(25);
    return lines;
}

// The wall clock at program time 0, from the recording's start line.
inline long long recording_start(const std::string& path) {
    std::ifstream in(path);
    for (std::string w; in >> w;)
        if (w == "start") {
            long long us = 0;
            in >> us;
            return us;
        }
    return 0;
}

struct Sample {
    long long wall_us;
    std::vector<std::string> lines;
};

// Captures the pane every few tens of milliseconds; a sample counts only
// when two captures in a row agree, so that a frame caught half drawn is
// not taken for one the program showed.
class Sampler {
public:
    explicit Sampler(test_support::TmuxSession& s) : session_(s), thread_([this] { run(); }) {}
    ~Sampler() { stop(); }
    void stop() {
        done_ = true;
        if (thread_.joinable()) thread_.join();
    }
    std::vector<Sample> samples() {
        std::lock_guard<std::mutex> lock(mu_);
        return samples_;
    }

private:
    void run() {
        std::vector<std::string> before;
        long long before_us = 0;
        while (!done_) {
            const long long at = wall_us();
            std::vector<std::string> now = lines_of(session_.screen());
            if (now == before) {
                std::lock_guard<std::mutex> lock(mu_);
                if (samples_.empty() || samples_.back().lines != now)
                    samples_.push_back({before_us, now});
            }
            before = std::move(now);
            before_us = at;
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
        }
    }

    test_support::TmuxSession& session_;
    std::atomic<bool> done_{false};
    std::mutex mu_;
    std::vector<Sample> samples_;
    std::thread thread_;
};

// Every sample equals a frame the replay presented at about its program
// time: between a little before the sample (the pane shows a frame a
// moment after the program drew it) and a frame's life after it.
inline void expect_samples_replayed(const std::vector<Sample>& samples,
                                    const std::vector<pc::Headless::Frame>& frames,
                                    long long start_wall_us, int* matched) {
    constexpr long long kBeforeUs = 400'000, kAfterUs = 60'000;
    *matched = 0;
    for (const Sample& s : samples) {
        const long long p = s.wall_us - start_wall_us;
        bool found = false;
        for (std::size_t i = 0; i < frames.size() && !found; ++i) {
            const long long from = frames[i].us;
            const long long to = i + 1 < frames.size() ? frames[i + 1].us : from + 1'000'000'000;
            if (to < p - kBeforeUs || from > p + kAfterUs) continue;
            found = lines_of(frames[i].text) == s.lines;
        }
        if (found) {
            ++*matched;
            continue;
        }
        std::string shown;
        for (const std::string& l : s.lines) shown += l + "\n";
        ADD_FAILURE() << "the terminal showed at program time " << p / 1000
                      << " ms a screen the replay did not show then:\n"
                      << shown;
        return;
    }
}

inline std::string read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace recordtest
