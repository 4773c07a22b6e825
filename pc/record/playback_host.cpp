#include "pc/record/playback_host.h"

#include <cerrno>
#include <cstdio>

#include "pc/record/recording_format.h"
#include "pc/record/replay.h"
#include "zenfold/pc/headless.h"

namespace pc::record {
namespace {

constexpr int kEsc = 27;

class PlaybackHost final : public Host {
public:
    PlaybackHost(std::unique_ptr<Host> inner, std::unique_ptr<Replay> replay)
        : inner_(std::move(inner)), replay_(std::move(replay)), origin_(inner_->now_us()) {
        offset_ = replay_->offset_s();
    }

    ~PlaybackHost() override {
        inner_.reset();  // the terminal is back first
        if (!why_.empty()) std::fprintf(stderr, "zenfold: %s\n", why_.c_str());
    }

    std::int64_t now_us() override {
        if (!playing()) return add_held(inner_->now_us(), shift_);
        guard([&] { replay_->now(now_); });
        return now_;
    }

    DateTime clock_at(std::int64_t us) override {
        if (!playing()) return inner_->clock_at(sub_held(us, shift_));
        const std::int64_t start = replay_->start_wall_us();
        guard([&] { replay_->clock(offset_); });
        return local_datetime(add_held(add_held(start, us), offset_ * 1000000LL));
    }

    bool key_waiting() override {
        if (!playing()) return inner_->key_waiting();
        bool waiting = false;
        if (!guard([&] { waiting = replay_->poll(now_); })) return inner_->key_waiting();
        pace();
        return waiting;
    }

    int read_key() override {
        if (!playing()) return inner_->read_key();
        int b = 0;
        if (!guard([&] { b = replay_->read(now_); })) return inner_->read_key();
        pace();
        return b;
    }

    int video_mode() override {
        const int m = replay_->take_mode();
        return m >= 0 ? m : inner_->video_mode();
    }

    bool stdout_is_console() override {
        bool c = false;
        if (playing() && guard([&] { c = replay_->console(); })) return c;
        return inner_->stdout_is_console();
    }

    bool stdin_is_console() override { return inner_->stdin_is_console(); }

    std::string drive_c() override {
        std::string d;
        if (playing() && guard([&] { d = replay_->drive(); })) return d;
        return inner_->drive_c();
    }

    void speaker_event(const audio::SpeakerEvent& e) override {
        if (playing()) guard([&] { replay_->speaker(e); });
        inner_->speaker_event(e);
    }

    bool has_mouse() override {
        bool m = false;
        if (playing() && guard([&] { m = replay_->has_mouse(); })) return m;
        return inner_->has_mouse();
    }

    bool mouse_event(MouseEvent& e) override {
        bool got = false;
        if (playing() && guard([&] { got = replay_->mouse(e); })) return got;
        return inner_->mouse_event(e);
    }

    bool wait_key_or_mouse() override {
        if (!playing()) return inner_->wait_key_or_mouse();
        bool key = true;
        if (!guard([&] { key = replay_->wait_input(now_); })) return inner_->wait_key_or_mouse();
        pace();
        return key;
    }

    std::uint16_t key_word() override {
        std::uint16_t w = 0;
        if (playing() && guard([&] { w = replay_->key_word(); })) return w;
        return inner_->key_word();
    }

    std::uint16_t shift_state() override {
        std::uint16_t s = 0;
        if (playing() && guard([&] { s = replay_->shift_state(); })) return s;
        return inner_->shift_state();
    }

    // While playing, the recorded answer: the command is not run again.
    int run_command(const char* command) override {
        int status = -1;
        if (playing() && guard([&] { status = replay_->command(now_); })) {
            pace();
            if (status == -1) errno = ENOSYS;
            return status;
        }
        return inner_->run_command(command);
    }

    void console_byte(std::uint8_t byte) override { inner_->console_byte(byte); }
    void printer(std::uint8_t byte) override { inner_->printer(byte); }
    void stdout_byte(std::uint8_t byte) override { inner_->stdout_byte(byte); }

private:
    bool playing() {
        if (replay_ && replay_->done()) go_live();
        return replay_ != nullptr;
    }

    // From here on the inner host's time, continuing from program time now.
    void go_live() {
        replay_.reset();
        shift_ = sub_held(now_, inner_->now_us());
    }

    // Runs a step of the replay; a mismatch stops it.
    template <class F>
    bool guard(F step) {
        try {
            step();
            return true;
        } catch (const ReplayMismatch& e) {
            why_ = std::string(e.what()) + "; the playback stopped there";
            go_live();
            return false;
        }
    }

    // Waits, showing the screen, until the answer's program time comes;
    // the user's keys pause, go on or stop.
    void pace() {
        while (replay_ && inner_->now_us() < add_held(origin_, now_)) {
            if (!inner_->key_waiting()) continue;
            if (user_key() == kEsc) return go_live();
            const std::int64_t paused_at = inner_->now_us();
            for (;;) {
                if (!inner_->key_waiting()) continue;
                const int k = user_key();
                origin_ += inner_->now_us() - paused_at;
                if (k == kEsc) return go_live();
                break;
            }
        }
    }

    // One key of the user's, an extended key's two bytes taken as one.
    int user_key() {
        const int k = inner_->read_key();
        if (k == 0 && inner_->key_waiting()) inner_->read_key();
        return k;
    }

    std::unique_ptr<Host> inner_;
    std::unique_ptr<Replay> replay_;
    std::int64_t origin_;     // the inner host's time at program time 0, pauses added
    std::int64_t now_ = 0;    // program time while playing
    std::int64_t shift_ = 0;  // program time less the inner host's, once live
    long offset_ = 0;
    std::string why_;
};

}  // namespace

std::unique_ptr<Host> make_playback_host(std::unique_ptr<Host> inner,
                                         std::unique_ptr<Replay> replay) {
    return std::make_unique<PlaybackHost>(std::move(inner), std::move(replay));
}

}  // namespace pc::record
