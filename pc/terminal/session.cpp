// Starting and ending the curses session on the program's terminal, with
// what undoes it kept ready for the signal handlers.
#include "pc/terminal/session.h"

#include <langinfo.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "pc/terminal/signals.h"
#include "pc/terminal/terminfo_caps.h"

namespace pc::term {

Terminal::Terminal(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Terminal::~Terminal() {
    close();
}

std::unique_ptr<Terminal> Terminal::open(const Options& opt, std::string* error) {
    const char* type = opt.type ? opt.type : std::getenv("TERM");
    if (!type || !*type) {
        *error = "TERM is not set, so the terminal cannot be used";
        return nullptr;
    }
    termios shell{};
    const bool have_modes = tcgetattr(opt.in_fd, &shell) == 0;

    auto impl = std::make_unique<Impl>();
    impl->out_fd = dup(opt.out_fd);
    const int in_fd = dup(opt.in_fd);
    impl->out = impl->out_fd >= 0 ? fdopen(impl->out_fd, "w") : nullptr;
    impl->in = in_fd >= 0 ? fdopen(in_fd, "r") : nullptr;
    if (impl->out && impl->in) impl->sp = newterm(const_cast<char*>(type), impl->out, impl->in);
    if (!impl->sp) {
        if (impl->out) fclose(impl->out);
        if (impl->in) fclose(impl->in);
        *error = std::string("unknown terminal type '") + type + "'";
        return nullptr;
    }
    impl->select();
    const char* cs = nl_langinfo(CODESET);
    impl->utf8 = cs && (std::strcmp(cs, "UTF-8") == 0 || std::strcmp(cs, "utf8") == 0);
    cbreak();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    set_escdelay(KeyDecoder::kSequenceMs);
    if (!opt.no_color && has_colors() && start_color() == OK && COLORS >= 8) {
        use_default_colors();  // pair 0 is the terminal's own; ours are all explicit
        impl->palette = COLORS >= 16 && COLOR_PAIRS > 128 ? Palette::colour16 : Palette::colour8;
        impl->pairs.start(impl->palette);
    }
    impl->glyphs = build_glyphs(impl->utf8);
    impl->shape_caps = !capability("Ss").empty();

    std::string restore = capability("sgr0") + capability("cnorm");
    if (impl->shape_caps) restore += capability("Se");
    restore += capability("rmkx") + capability("rmcup");
    arm_restore(impl->out_fd, have_modes ? &shell : nullptr, restore);

    impl->small = LINES < kFrameRows || COLS < kFrameCols;
    if (impl->small) impl->show_notice();
    return std::unique_ptr<Terminal>(new Terminal(std::move(impl)));
}

void Terminal::close() {
    if (!impl_ || !impl_->sp) return;
    Impl& t = *impl_;
    t.select();
    if (t.shape_caps && t.cursor_shape >= 0) {
        const std::string se = capability("Se");
        if (write(t.out_fd, se.data(), se.size()) < 0) t.shape_caps = false;
    }
    endwin();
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
