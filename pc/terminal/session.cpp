// Starting and ending the curses session on the program's terminal, with
// what undoes it kept ready for the signal handlers.
#include "pc/terminal/session.h"

#include <fcntl.h>
#include <langinfo.h>
#include <termios.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

#include "pc/terminal/signals.h"
#include "pc/terminal/terminfo_caps.h"
#include "pc/terminal/utf8_probe.h"

namespace pc::term {

Terminal::Terminal(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Terminal::~Terminal() {
    close();
}

namespace {

// How long the UTF-8 probe waits for the terminal's answer.
constexpr int kProbeMs = 80;

bool locale_is_utf8() {
    const char* cs = nl_langinfo(CODESET);
    return cs && (std::strcmp(cs, "UTF-8") == 0 || std::strcmp(cs, "utf8") == 0);
}

}  // namespace

bool Terminal::Impl::start(const char* type) {
    sp = newterm(const_cast<char*>(type), out, in);
    return sp != nullptr;
}

void Terminal::Impl::abandon(const termios* shell, int in_fd) {
    // newterm has sent nothing yet, but has changed the terminal's modes.
    if (shell) tcsetattr(in_fd, TCSANOW, shell);
    delscreen(sp);
    sp = nullptr;
}

std::unique_ptr<Terminal> Terminal::open(const Options& opt, std::string* error) {
    const char* type = opt.type ? opt.type : std::getenv("TERM");
    if (!type || !*type) {
        *error = type ? "TERM is set but empty, so the terminal cannot be used"
                      : "TERM is not set, so the terminal cannot be used";
        return nullptr;
    }
    termios shell{};
    const bool have_modes = tcgetattr(opt.in_fd, &shell) == 0;
    const termios* modes = have_modes ? &shell : nullptr;

    auto impl = std::make_unique<Impl>();
    // Not handed on to a command the program runs (system()).
    impl->out_fd = fcntl(opt.out_fd, F_DUPFD_CLOEXEC, 0);
    const int in_fd = fcntl(opt.in_fd, F_DUPFD_CLOEXEC, 0);
    impl->out = impl->out_fd >= 0 ? fdopen(impl->out_fd, "w") : nullptr;
    impl->in = in_fd >= 0 ? fdopen(in_fd, "r") : nullptr;
    const auto give_up = [&](std::string why) {
        if (impl->out) fclose(impl->out);
        if (impl->in) fclose(impl->in);
        *error = std::move(why);
        return nullptr;
    };
    if (!impl->out || !impl->in || !impl->start(type))
        return give_up(std::string("unknown terminal type '") + type + "'");
    impl->select();
    if (capability("cup").empty()) {
        impl->abandon(modes, opt.in_fd);
        return give_up(std::string("the terminal type '") + type +
                       "' cannot move the cursor, so the screen cannot be drawn");
    }

    // A terminal that takes UTF-8 where the locale does not say so (or
    // the other way round) gets curses again in a locale that says it.
    const bool locale_utf8 = locale_is_utf8();
    bool utf8 = locale_utf8;
    std::string typed;  // keys that came while the terminal was asked
    if (opt.utf8 == Utf8::on || opt.utf8 == Utf8::off) {
        utf8 = opt.utf8 == Utf8::on;
    } else if (opt.utf8 == Utf8::probe && !locale_utf8) {
        utf8 = answers_as_utf8(opt.in_fd, opt.out_fd, capability("u7"), "\r" + capability("el"),
                               kProbeMs, &typed);
    }
    if (utf8 != locale_utf8 && std::setlocale(LC_CTYPE, utf8 ? "C.UTF-8" : "C")) {
        impl->abandon(modes, opt.in_fd);
        if (!impl->start(type)) return give_up(std::string("unknown terminal type '") + type + "'");
        impl->select();
    }
    impl->utf8 = locale_is_utf8();
    // Given back in order: each goes in front of the ones after it.
    for (auto c = typed.rbegin(); c != typed.rend(); ++c) ungetch(static_cast<unsigned char>(*c));
    cbreak();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    set_escdelay(KeyDecoder::kSequenceMs);
    impl->start_key_modes();
    if (!opt.no_color && has_colors() && start_color() == OK && COLORS >= 8) {
        use_default_colors();  // pair 0 is the terminal's own; ours are all explicit
        impl->palette = COLORS >= 16 && COLOR_PAIRS > 128 ? Palette::colour16 : Palette::colour8;
        impl->exact = impl->use_exact_colours(opt.rgb);
        impl->pairs.start(impl->palette);
    }
    impl->glyphs = build_glyphs(impl->utf8);
    impl->shape_caps = !capability("Ss").empty();

    std::string restore = impl->key_modes_off() + capability("sgr0") + capability("cnorm");
    if (impl->shape_caps) restore += capability("Se");
    restore += capability("rmkx") + capability("rmcup");
    arm_restore(impl->out_fd, have_modes ? &shell : nullptr, restore);

    impl->small = LINES < kFrameRows || COLS < kFrameCols;
    impl->place();
    if (impl->small) impl->show_notice();
    return std::unique_ptr<Terminal>(new Terminal(std::move(impl)));
}

void Terminal::close(const ScreenPicture* left) {
    if (!impl_ || !impl_->sp) return;
    Impl& t = *impl_;
    t.select();
    if (t.shape_caps && t.cursor_shape >= 0) {
        const std::string se = capability("Se");
        if (write(t.out_fd, se.data(), se.size()) < 0) t.shape_caps = false;
    }
    // Made while curses still knows the terminal's strings.
    const std::string rows = left ? t.final_rows(*left) : std::string();
    t.send(t.key_modes_off());
    endwin();
    if (!rows.empty()) {
        std::fputs(rows.c_str(), t.out);
        std::fflush(t.out);
    }
    disarm_restore();
    delscreen(t.sp);
    t.sp = nullptr;
    fclose(t.out);
    fclose(t.in);
}

Palette Terminal::palette() const {
    return impl_->palette;
}
int Terminal::rows() const {
    return (impl_->select(), LINES);
}
int Terminal::cols() const {
    return (impl_->select(), COLS);
}
bool Terminal::too_small() const {
    return impl_->small;
}

void Terminal::beep() {
    if (!impl_->sp) return;
    impl_->select();
    ::beep();
}

}  // namespace pc::term
