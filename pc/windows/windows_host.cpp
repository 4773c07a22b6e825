#include "pc/windows/windows_host.h"

#include <io.h>
#include <windows.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "pc/audio/recorder.h"
#include "pc/machine/local_time.h"
#include "pc/machine/screen_picture.h"
#include "pc/terminal/audio_settings.h"
#include "pc/windows/console.h"
#include "pc/windows/printer_file.h"
#include "pc/windows/wave_speaker.h"

namespace pc {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::int64_t kFrameUs = 16'000;
constexpr int kIdleWaitMs = 5;
constexpr std::int64_t kBellGapUs = 250'000;

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "zenfold: %s\n", why.c_str());
    std::exit(1);
}

class WindowsHost;
WindowsHost* volatile g_live = nullptr;
volatile bool g_in_command = false;  // a command run by system() has the console

class WindowsHost final : public Host {
public:
    WindowsHost() : start_(Clock::now()), real_start_(std::chrono::system_clock::now()) {
        std::error_code ec;
        cwd_ = std::filesystem::current_path(ec).string();
        std::string why;
        if (!term::parse_audio_settings(std::getenv("ZENFOLD_AUDIO"), std::getenv("ZENFOLD_VOLUME"),
                                        &audio_, &why))
            fail(why);
        const char* printer = std::getenv("ZENFOLD_PRINTER");
        if (!printer_.set(printer ? printer : "", cwd_, &why)) fail(why);
        if (audio_.mode == term::AudioSettings::Mode::wav) {
            wav_ = std::make_unique<audio::Recorder>(audio_.wav, audio::SpeakerEvent{},
                                                     static_cast<float>(audio_.volume) / 100.0f);
            if (!wav_->ok()) fail(wav_->error());
        }
        console_ = win::Console::open(&why);
        if (!console_) fail(why);
        g_live = this;
        SetConsoleCtrlHandler(on_ctrl, TRUE);
        static bool registered = false;
        if (!registered)
            registered = std::atexit([] {
                             if (g_live) g_live->shutdown();
                         }) == 0;
    }

    ~WindowsHost() override {
        shutdown();
        if (g_live == this) g_live = nullptr;
    }

    // Gives the console back, then says where the printer's output went.
    void shutdown() {
        if (!console_) return;
        speaker_.reset();
        if (wav_) wav_->finish(now_us());
        wav_.reset();
        std::fflush(stdout);
        console_->close();
        console_.reset();
        SetConsoleCtrlHandler(on_ctrl, FALSE);
        std::fputs(printer_.finish().c_str(), stderr);
    }

    std::int64_t now_us() override {
        return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start_).count();
    }

    DateTime clock_at(std::int64_t us) override {
        return local_date_time(real_start_ + std::chrono::microseconds(us));
    }

    bool key_waiting() override {
        if (!console_) return false;
        console_->read_input(0);
        present(false);
        if (!console_->key_ready()) console_->read_input(kIdleWaitMs);
        return console_->key_ready();
    }

    int read_key() override {
        if (!console_) return 27;
        console_->read_input(0);
        while (!console_->key_ready()) {
            present(true);
            std::fflush(stdout);
            console_->read_input(1000);
        }
        return console_->pop_key();
    }

    bool has_mouse() override { return console_ != nullptr; }

    bool mouse_event(MouseEvent& e) override { return console_ && console_->take_mouse(e); }

    bool wait_key_or_mouse() override {
        if (!console_) return true;
        console_->read_input(0);
        while (!console_->key_ready() && !console_->mouse_ready()) {
            present(true);
            std::fflush(stdout);
            console_->read_input(1000);
        }
        return console_->key_ready();
    }

    void console_byte(std::uint8_t byte) override {
        if (byte == 7) ring();
    }

    void speaker_event(const audio::SpeakerEvent& e) override {
        using Mode = term::AudioSettings::Mode;
        if (wav_) return wav_->event(e);
        if (audio_.mode == Mode::live && !device_tried_) {
            device_tried_ = true;
            speaker_ = win::WaveSpeaker::open(start_, audio_.volume);
        }
        const long centi_hz = audio::sounding_centi_hz(e);
        const bool bell = audio_.mode == Mode::bell || (audio_.mode == Mode::live && !speaker_);
        if (bell && centi_hz > 0 && centi_hz != sounding_) ring();
        sounding_ = centi_hz;
        if (speaker_) speaker_->event(e);
    }

    void printer(std::uint8_t byte) override { printer_.put(byte); }

    bool stdout_is_console() override { return stdout_console_; }
    bool stdin_is_console() override { return stdin_console_; }

    void stdout_byte(std::uint8_t byte) override { std::fputc(byte, stdout); }

    std::string drive_c() override { return cwd_; }

    // The C library's system() (the command processor), in the user's own
    // screen buffer; Ctrl-C meanwhile is the command's, not the program's.
    int run_command(const char* command) override {
        if (!command || !console_) return std::system(command);
        std::fflush(stdout);
        console_->suspend();
        g_in_command = true;
        const int status = std::system(command);
        const int err = errno;
        g_in_command = false;
        console_->resume();
        present(true);
        errno = err;
        return status;
    }

private:
    void present(bool force) {
        const ScreenPicture p = screen_picture();
        if (!p.video_on) return;
        const std::int64_t now = now_us();
        if (!force && now - last_frame_us_ < kFrameUs) return;
        console_->present(p);
        last_frame_us_ = now;
    }

    void ring() {
        const std::int64_t now = now_us();
        if (!console_ || now - last_bell_us_ < kBellGapUs) return;
        last_bell_us_ = now;
        console_->beep();
    }

    // Ctrl-C, Ctrl-Break and closing the window end the program as an
    // interrupt ends it on a terminal: the console given back first.
    static BOOL WINAPI on_ctrl(DWORD type) {
        if (g_in_command && (type == CTRL_C_EVENT || type == CTRL_BREAK_EVENT)) return TRUE;
        if (WindowsHost* h = g_live) {
            g_live = nullptr;
            h->shutdown();
        }
        ExitProcess(STATUS_CONTROL_C_EXIT);
    }

    Clock::time_point start_;
    std::chrono::system_clock::time_point real_start_;
    std::string cwd_;
    bool stdout_console_ = _isatty(1) != 0;
    bool stdin_console_ = _isatty(0) != 0;
    term::AudioSettings audio_;
    std::unique_ptr<audio::Recorder> wav_;
    std::unique_ptr<win::WaveSpeaker> speaker_;
    bool device_tried_ = false;
    win::PrinterFile printer_;
    std::unique_ptr<win::Console> console_;
    std::int64_t last_frame_us_ = -kFrameUs;
    std::int64_t last_bell_us_ = -kBellGapUs;
    long sounding_ = 0;
};

}  // namespace

std::unique_ptr<Host> make_windows_host() {
    return std::make_unique<WindowsHost>();
}

}  // namespace pc
