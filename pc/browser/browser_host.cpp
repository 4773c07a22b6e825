#include "pc/browser/browser_host.h"

#include <time.h>

#include <chrono>
#include <cmath>
#include <cstdlib>

#include "pc/browser/drive_c.h"
#include "pc/browser/page_bridge.h"
#include "pc/browser/printed_pages.h"
#include "pc/machine/local_time.h"
#include "pc/machine/machine.h"
#include "pc/machine/screen_picture.h"

namespace pc {
namespace {

// About 60 frames a second while the program polls.
constexpr double kFrameMs = 16;
// An idle keyboard poll gives the page this long (a key cuts it short), so
// that a polling program neither keeps a core busy nor holds up the page.
// A hundredth of a second, the unit of the program's delays: each wait
// costs a stack unwound and rewound, and 5 ms came near the idle goal.
constexpr int kIdleWaitMs = 10;
// Bells closer together than this ring once, as on the terminal.
constexpr double kBellGapMs = 250;
// A program blocked on a key wakes this often with none.
constexpr int kBlockedWaitMs = 1000;

class BrowserHost;
BrowserHost* g_live = nullptr;

class BrowserHost final : public Host {
public:
    BrowserHost()
        : start_ms_(web::page_now_ms()),
          real_start_(std::chrono::system_clock::now()),
          drive_(web::make_drive_c()),
          mode_(web::page_wants_mono() ? 7 : 3) {
        g_live = this;
        static bool registered = false;
        // The page keeps the last screen and the pages once the program ends.
        if (!registered)
            registered = std::atexit([] {
                             if (g_live) g_live->finish();
                         }) == 0;
    }
    ~BrowserHost() override {
        if (g_live == this) g_live = nullptr;
    }

    void finish() {
        present(true);
        web::page_speaker(0);
    }

    std::int64_t now_us() override {
        return std::llround((web::page_now_ms() - start_ms_) * 1000.0);
    }

    DateTime clock_at(std::int64_t us) override {
        return local_date_time(real_start_ + std::chrono::microseconds(us));
    }

    int video_mode() override { return mode_; }

    bool key_waiting() override {
        // A program may poll on with a key waiting that it does not read
        // yet (an old program's delay, an animation): its screen still
        // shows, and the page is not held up, as when none waits.
        if (take()) {
            const double now = web::page_now_ms();
            if (now - last_yield_ms_ >= kFrameMs) {
                present(false);
                web::page_yield();
                last_yield_ms_ = web::page_now_ms();
            }
            return true;
        }
        // The first look after a key shows what the key did at once.
        present(answered_);
        answered_ = false;
        web::page_wait_for_key(kIdleWaitMs);
        return take();
    }

    int read_key() override {
        while (!take()) {
            present(true);
            web::page_wait_for_key(kBlockedWaitMs);
        }
        const int k = next_;
        next_ = -1;
        answered_ = true;
        return k;
    }

    bool has_mouse() override { return true; }

    bool mouse_event(MouseEvent& e) override {
        if (!mouse_ready()) return false;
        e = MouseEvent{mouse_[0], mouse_[1], mouse_[2], mouse_[3]};
        have_mouse_ = false;
        return true;
    }

    bool wait_key_or_mouse() override {
        while (!take() && !mouse_ready()) {
            present(true);
            web::page_wait_for_key(kBlockedWaitMs);
        }
        return next_ >= 0;
    }

    void console_byte(std::uint8_t byte) override {
        if (byte != 7) return;
        const double now = web::page_now_ms();
        if (now - last_bell_ms_ < kBellGapMs) return;
        last_bell_ms_ = now;
        web::page_bell();
    }

    void speaker_event(const audio::SpeakerEvent& e) override {
        const long centi_hz = audio::sounding_centi_hz(e);
        if (centi_hz == sounding_) return;
        sounding_ = centi_hz;
        web::page_speaker(centi_hz);
    }

    void printer(std::uint8_t byte) override {
        printer_.put(byte);
        printer_dirty_ = true;
    }

    bool stdout_is_console() override { return true; }
    void stdout_byte(std::uint8_t) override {}
    std::string drive_c() override { return drive_; }

private:
    // A mouse event taken from the page into mouse_.
    bool mouse_ready() {
        if (!have_mouse_) have_mouse_ = web::page_take_mouse(mouse_);
        return have_mouse_;
    }

    // A key byte taken from the page into next_.
    bool take() {
        if (next_ < 0) next_ = web::page_take_key();
        return next_ >= 0;
    }

    void present(bool force) {
        if (printer_dirty_) {
            web::page_printed(printer_.raw(), printer_.pages_text());
            printer_dirty_ = false;
        }
        const double now = web::page_now_ms();
        if (!force && now - last_frame_ms_ < kFrameMs) return;
        last_frame_ms_ = now;
        web::page_show(screen_picture());
    }

    double start_ms_;
    std::chrono::system_clock::time_point real_start_;
    std::string drive_;
    int mode_;
    int next_ = -1;
    int mouse_[4]{};
    bool have_mouse_ = false;
    bool answered_ = false;  // a key was read since the program last looked
    long sounding_ = 0;
    double last_frame_ms_ = -1e9;
    double last_yield_ms_ = -1e9;
    double last_bell_ms_ = -1e9;
    web::PrintedPages printer_;
    bool printer_dirty_ = false;
};

}  // namespace

std::unique_ptr<Host> make_browser_host() {
    return std::make_unique<BrowserHost>();
}

}  // namespace pc
