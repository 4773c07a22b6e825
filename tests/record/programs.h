// Small programs for the recording tests, and a host that feeds keys at
// set real times for the recorder to wrap.
#pragma once
#include <chrono>
#include <deque>
#include <thread>
#include <utility>
#include <vector>

#include "pc/audio/speaker_event.h"
#include "pc/machine/host.h"
#include "zenfold/pc/console.h"
#include "zenfold/pcserv.h"
#include "zenfold/screen.h"

namespace recordtest {

// Shows "ready", waits a tenth of a second on the clock, beeps, then
// echoes keys until Esc.
inline int echo_program() {
    const int w = zf::wopen(2, 2, 10, 40, 0);
    zf::wputs(w, "ready ");
    zf::delay(10);
    zf::sound(440, 2);
    for (int k; (k = pc::getch()) != 27;) {
        const char s[2] = {static_cast<char>(k), 0};
        zf::wputs(w, s);
    }
    return 0;
}

// Reads keys and writes each in a window until Esc; asks nothing else.
inline int keys_program() {
    const int w = zf::wopen(2, 2, 10, 40, 0);
    for (int k; (k = pc::getch()) != 27;) {
        const char s[2] = {static_cast<char>(k), 0};
        zf::wputs(w, s);
    }
    return 0;
}

// Keys that arrive at set real times after the host was made.
class KeyTimesHost final : public pc::Host {
public:
    using Clock = std::chrono::steady_clock;
    struct Key {
        int byte;
        int at_ms;
    };
    // A mouse event, or a keystroke told as key_word and a shift state,
    // at a set time.
    struct Mouse {
        pc::MouseEvent e;
        int at_ms;
    };
    explicit KeyTimesHost(std::deque<Key> keys, std::deque<Mouse> mice = {}, bool mouse = false,
                          std::uint16_t word = 0, std::deque<std::uint16_t> shifts = {})
        : keys_(std::move(keys)),
          mice_(std::move(mice)),
          mouse_(mouse),
          word_(word),
          shifts_(std::move(shifts)) {}

    bool has_mouse() override { return mouse_; }
    bool mouse_event(pc::MouseEvent& e) override {
        if (mice_.empty() || ms() < mice_.front().at_ms) return false;
        e = mice_.front().e;
        mice_.pop_front();
        return true;
    }
    bool wait_key_or_mouse() override {
        for (;;) {
            if (key_waiting()) return true;
            if (!mice_.empty() && ms() >= mice_.front().at_ms) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    std::uint16_t key_word() override { return word_; }
    // The shift states in turn, the last one held.
    std::uint16_t shift_state() override {
        if (shifts_.empty()) return 0;
        const std::uint16_t s = shifts_.front();
        if (shifts_.size() > 1) shifts_.pop_front();
        return s;
    }

    std::int64_t now_us() override { return ms() * 1000; }
    pc::DateTime clock_at(std::int64_t) override { return {1990, 1, 2, 9, 0, 0, 0}; }
    bool key_waiting() override { return !keys_.empty() && ms() >= keys_.front().at_ms; }
    int read_key() override {
        while (!key_waiting()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const int b = keys_.front().byte;
        keys_.pop_front();
        return b;
    }
    void speaker_event(const pc::audio::SpeakerEvent& e) override {
        const long now = pc::audio::sounding_centi_hz(e);
        if (now != sounding) tones.emplace_back(static_cast<long>(e.us / 1000), sounding = now);
    }
    void printer(std::uint8_t) override {}
    bool stdout_is_console() override { return true; }
    void stdout_byte(std::uint8_t) override {}
    std::string drive_c() override { return "/"; }

    // As the headless host logs them: (program ms, centi-Hz or 0).
    std::vector<std::pair<long, long>> tones;
    long sounding = 0;

private:
    long ms() const {
        return static_cast<long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count());
    }
    std::deque<Key> keys_;
    std::deque<Mouse> mice_;
    bool mouse_;
    std::uint16_t word_;
    std::deque<std::uint16_t> shifts_;
    Clock::time_point start_ = Clock::now();
};

}  // namespace recordtest
