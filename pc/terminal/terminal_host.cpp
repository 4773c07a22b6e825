// The terminal host: the machine shown in the terminal the program runs
// in, its keyboard read from there, its printer a file or a command.
#include "pc/terminal/terminal_host.h"

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "pc/machine/local_time.h"
#include "pc/machine/machine.h"
#include "pc/machine/screen_picture.h"
#include "pc/render/pdf_pages.h"
#include "pc/terminal/output_capture.h"
#include "pc/terminal/printer_device.h"
#include "pc/terminal/signals.h"
#include "pc/terminal/speaker_output.h"
#include "pc/terminal/terminal.h"

namespace pc {
namespace {

using Clock = std::chrono::steady_clock;

// About 60 frames a second; a frame that changes nothing does not count.
constexpr std::int64_t kFrameUs = 16'000;
// An idle keyboard poll waits this long for a key, so that a program
// polling in a loop does not keep a core busy.
constexpr int kIdleWaitMs = 5;
constexpr std::int64_t kBellGapUs = 250'000;

class TerminalHost;
TerminalHost* g_live = nullptr;

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "zenfold: %s\n", why.c_str());
    std::exit(1);
}

class TerminalHost final : public Host {
public:
    TerminalHost() : mono_start_(Clock::now()), real_start_(std::chrono::system_clock::now()) {
        char buf[4096];
        if (getcwd(buf, sizeof buf)) cwd_ = buf;
        // Glyphs and typed characters follow the user's locale.
        const char* ctype = std::setlocale(LC_CTYPE, nullptr);
        if (!ctype || std::strcmp(ctype, "C") == 0) std::setlocale(LC_CTYPE, "");

        term::Terminal::Options opt;
        if (!isatty(0) || !isatty(1)) {
            tty_fd_ = ::open("/dev/tty", O_RDWR | O_CLOEXEC | O_NOCTTY);
            if (tty_fd_ < 0)
                fail(
                    "no terminal to run in: standard output is not a terminal and /dev/tty "
                    "cannot be opened");
            if (!isatty(0)) opt.in_fd = tty_fd_;
            if (!isatty(1)) opt.out_fd = tty_fd_;
        }
        const char* nc = std::getenv("NO_COLOR");
        opt.no_color = nc && *nc;
        // ZENFOLD_UTF8=1 or 0 settles what the locale and the terminal would.
        const char* utf8 = std::getenv("ZENFOLD_UTF8");
        opt.utf8 = !utf8 || !*utf8               ? term::Terminal::Utf8::probe
                   : std::strcmp(utf8, "0") == 0 ? term::Terminal::Utf8::off
                   : std::strcmp(utf8, "1") == 0 ? term::Terminal::Utf8::on
                                                 : term::Terminal::Utf8::probe;
        // Every setting is checked before the terminal is touched.
        // ZENFOLD_PALETTE=pc draws the PC's colours in 24-bit colour, terminal
        // the terminal's 16; unset, the PC's where the terminal takes them.
        if (const char* palette = std::getenv("ZENFOLD_PALETTE"); palette && *palette) {
            if (std::strcmp(palette, "pc") == 0)
                opt.rgb = term::Terminal::Rgb::on;
            else if (std::strcmp(palette, "terminal") == 0)
                opt.rgb = term::Terminal::Rgb::off;
            else
                fail(std::string("ZENFOLD_PALETTE is '") + palette + "': use pc or terminal");
        }
        render::Paper paper;
        if (std::string why; !render::parse_paper(std::getenv("ZENFOLD_PAPER"), &paper, &why))
            fail(why);
        std::string sound_why;
        audio_ = term::SpeakerOutput::from_environment(mono_start_, &sound_why);
        if (!audio_) fail(sound_why);
        // Before the session starts, so that curses leaves these to us.
        term::install_signal_handlers();
        std::string why;
        term_ = term::Terminal::open(opt, &why);
        if (!term_) {
            term::remove_signal_handlers();
            fail(why);
        }
        mode_ = term_->palette() == term::Palette::mono ? 7 : 3;
        captured_.start(stdout_console_, stderr_tty_);

        const char* destination = std::getenv("ZENFOLD_PRINTER");
        printer_ = std::make_unique<term::PrinterDevice>(
            destination ? destination : "", cwd_,
            [this](const std::vector<std::string>& lines) {
                const char answer = term_->ask(lines, "ARI");
                // While the program ends (an exit handler may be running)
                // a lost terminal is answered Ignore: exit() a second time
                // is undefined.
                if (!answer && !ending_) hang_up();
                return answer ? answer : 'I';
            },
            [] { std::exit(1); });

        g_live = this;
        static bool registered = false;
        if (!registered)
            registered = std::atexit([] {
                             if (g_live) g_live->shutdown();
                         }) == 0;
    }

    ~TerminalHost() override {
        shutdown();
        if (g_live == this) g_live = nullptr;
        if (tty_fd_ >= 0) ::close(tty_fd_);
    }

    // Puts the terminal back with what the program left on the screen
    // below the shell's lines, shows what came to standard output and
    // error meanwhile, then says where the printer's output went.
    void shutdown() {
        audio_.reset();  // a capture file is finished first
        if (!term_) return;
        std::fflush(stdout);
        ending_ = true;
        printer_->end();
        const ScreenPicture left = screen_picture();
        term_->close(left.cells ? &left : nullptr);
        term_.reset();
        term::remove_signal_handlers();
        captured_.finish();
        const std::string note = printer_->finish();
        term::set_exit_note({});
        std::fputs(note.c_str(), stderr);
        if (printer_->pages_lost()) term::fail_at_exit();
    }

    void tell(const std::string& line) {
        if (term_) term_->note(line);
    }

    int video_mode() override { return mode_; }

    std::int64_t now_us() override {
        return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - mono_start_)
            .count();
    }

    DateTime clock_at(std::int64_t us) override {
        return local_date_time(real_start_ + std::chrono::microseconds(us));
    }

    bool key_waiting() override {
        if (!term_) return false;
        term_->read_input(0);
        if (term_->hung_up()) hang_up();
        printer_->check();
        present(false);
        if (!term_->key_ready()) term_->read_input(kIdleWaitMs);
        return term_->key_ready();
    }

    int read_key() override {
        if (!term_) return 27;
        term_->read_input(0);
        while (!term_->key_ready()) {
            if (term_->hung_up()) hang_up();
            printer_->check();
            present(true);
            std::fflush(stdout);
            term_->read_input(1000);
        }
        return term_->pop_key();
    }

    std::uint16_t key_word() override { return term_ ? term_->key_word() : 0; }
    std::uint16_t shift_state() override {
        return term_ ? static_cast<std::uint16_t>(term_->shift_state()) : 0;
    }

    bool has_mouse() override { return term_ != nullptr; }

    bool mouse_event(MouseEvent& e) override {
        int row, col;
        if (!term_ || !term_->take_mouse(row, col, e.buttons, e.wheel)) return false;
        e.x = col * 8, e.y = row * 8;
        return true;
    }

    bool wait_key_or_mouse() override {
        if (!term_) return true;
        term_->read_input(0);
        while (!term_->key_ready() && !term_->mouse_ready()) {
            if (term_->hung_up()) hang_up();
            present(true);
            std::fflush(stdout);
            term_->read_input(1000);
        }
        return term_->key_ready();
    }

    void console_byte(std::uint8_t byte) override {
        if (byte == 7) ring();
    }

    void speaker_event(const audio::SpeakerEvent& e) override {
        // The device opens when the program first touches the speaker, so
        // that one which never does loads no sound library.
        if (audio_) audio_->start_device();
        // Where tones ring the bell, each new one rings it.
        const long centi_hz = audio::sounding_centi_hz(e);
        if (centi_hz > 0 && centi_hz != sounding_ && (!audio_ || audio_->rings_bell())) ring();
        sounding_ = centi_hz;
        if (audio_) audio_->event(e);
    }

    void printer(std::uint8_t byte) override {
        printer_->put(byte);
        term::set_exit_note(printer_->note());
    }

    bool stdout_is_console() override { return stdout_console_; }
    bool stdin_is_console() override { return stdin_console_; }

    void stdout_byte(std::uint8_t byte) override { std::fputc(byte, stdout); }

    std::string drive_c() override { return cwd_; }

    // The C library's system(): /bin/sh -c, with SIGINT and SIGQUIT ignored
    // here and SIGCHLD held while the command runs, as C's callers expect.
    // What the program wrote to standard output and error meanwhile is shown
    // first, so that the command's lines come after it and fds 1 and 2 are
    // the terminal's again; the keys typed meanwhile are the command's.
    int run_command(const char* command) override {
        if (!command || !term_) return std::system(command);
        std::fflush(stdout);
        std::fflush(stderr);
        term_->suspend();
        captured_.finish();
        const int status = std::system(command);
        const int err = errno;
        captured_.start(stdout_console_, stderr_tty_);
        term_->resume();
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
        if (term_->present(p)) last_frame_us_ = now;
    }

    // A terminal that went away (closed without a hang-up signal, or one
    // ignored) ends the program as the signal would have: files finished.
    [[noreturn]] void hang_up() {
        std::fputs("zenfold: the terminal has gone\n", stderr);
        std::exit(1);
    }

    void ring() {
        const std::int64_t now = now_us();
        if (!term_ || now - last_bell_us_ < kBellGapUs) return;
        last_bell_us_ = now;
        term_->beep();
    }

    Clock::time_point mono_start_;
    std::chrono::system_clock::time_point real_start_;
    std::string cwd_;
    int tty_fd_ = -1;
    bool ending_ = false;
    // Asked once: the C library's standard output is one byte a call.
    bool stdout_console_ = isatty(1) == 1;
    bool stdin_console_ = isatty(0) == 1;
    bool stderr_tty_ = isatty(2) == 1;
    int mode_ = 3;
    std::unique_ptr<term::Terminal> term_;
    std::unique_ptr<term::PrinterDevice> printer_;
    std::unique_ptr<term::SpeakerOutput> audio_;
    term::OutputCapture captured_;
    std::int64_t last_frame_us_ = -kFrameUs;
    std::int64_t last_bell_us_ = -kBellGapUs;
    long sounding_ = 0;
};

}  // namespace

std::unique_ptr<Host> make_terminal_host() {
    return std::make_unique<TerminalHost>();
}

void term::tell_while_running(const std::string& line) {
    if (g_live) g_live->tell(line);
}

}  // namespace pc

#if defined(__SANITIZE_ADDRESS__)
// curses keeps its terminal data until the process ends and frees it then;
// the leak checker would report it at every exit. The sound server's client
// library keeps a little of its own past closing. Default visibility: the
// leak checker looks the hooks up by name.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libtinfo.so\nleak:libncursesw.so\nleak:libpulse.so\n";
}
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
