// Test helpers: a pseudo-terminal whose output is collected by a reader
// thread, and a terminal emulator (libvterm) that replays that output.
#pragma once
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <vterm.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

namespace zftest {

class Pty {
public:
    explicit Pty(int rows = 25, int cols = 80) {
        winsize ws{};
        ws.ws_row = static_cast<unsigned short>(rows);
        ws.ws_col = static_cast<unsigned short>(cols);
        if (openpty(&master, &slave, nullptr, nullptr, &ws) != 0) master = slave = -1;
        reader = std::thread([this] { drain(); });
    }
    ~Pty() {
        stop = true;
        reader.join();
        close(slave);
        close(master);
    }
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    void resize(int rows, int cols) const {
        winsize ws{};
        ws.ws_row = static_cast<unsigned short>(rows);
        ws.ws_col = static_cast<unsigned short>(cols);
        ioctl(master, TIOCSWINSZ, &ws);
    }

    void type(const std::string& bytes) const {
        if (write(master, bytes.data(), bytes.size()) < 0) return;
    }

    // Waits until the terminal side has been quiet for a while and returns
    // everything written to it since the last call.
    std::string settle(int quiet_ms = 40) {
        std::size_t seen = static_cast<std::size_t>(-1);
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(quiet_ms));
            std::lock_guard<std::mutex> lock(mu);
            // Quiet, and nothing left unread: a busy machine may keep the
            // reader from running for longer than the quiet time.
            if (out.size() == seen && !readable(0)) {
                std::string fresh = out.substr(taken);
                taken = out.size();
                return fresh;
            }
            seen = out.size();
        }
    }

    // What was written from offset `from` on, without taking it.
    std::string peek(std::size_t from) {
        std::lock_guard<std::mutex> lock(mu);
        return from < out.size() ? out.substr(from) : std::string();
    }

    std::size_t total() {
        std::lock_guard<std::mutex> lock(mu);
        return out.size();
    }

    int master = -1, slave = -1;

private:
    void drain() {
        char buf[8192];
        while (!stop) {
            if (!readable(10)) continue;
            // Read under the lock, so that settle never sees bytes that
            // have left the terminal but are not in `out` yet.
            std::lock_guard<std::mutex> lock(mu);
            const ssize_t n = read(master, buf, sizeof buf);
            if (n <= 0) continue;
            out.append(buf, static_cast<std::size_t>(n));
        }
    }

    bool readable(int timeout_ms) const {
        pollfd p{master, POLLIN, 0};
        return poll(&p, 1, timeout_ms) > 0 && (p.revents & POLLIN) != 0;
    }

    std::atomic<bool> stop{false};
    std::thread reader;
    std::mutex mu;
    std::string out;
    std::size_t taken = 0;
};

// An 80 x 25 emulated terminal.
class Emulator {
public:
    Emulator(int rows = 25, int cols = 80, bool utf8 = true) : vt(vterm_new(rows, cols)) {
        vterm_set_utf8(vt, utf8);
        screen = vterm_obtain_screen(vt);
        callbacks.settermprop = [](VTermProp prop, VTermValue* val, void* user) {
            auto* self = static_cast<Emulator*>(user);
            if (prop == VTERM_PROP_CURSORVISIBLE) self->cursor_visible = val->boolean;
            if (prop == VTERM_PROP_CURSORSHAPE) self->cursor_shape = val->number;
            return 1;
        };
        vterm_screen_set_callbacks(screen, &callbacks, this);
        vterm_screen_enable_altscreen(screen, 1);
        vterm_screen_reset(screen, 1);
    }
    ~Emulator() { vterm_free(vt); }
    Emulator(const Emulator&) = delete;
    Emulator& operator=(const Emulator&) = delete;

    void resize(int rows, int cols) { vterm_set_size(vt, rows, cols); }
    void feed(const std::string& bytes) { vterm_input_write(vt, bytes.data(), bytes.size()); }

    VTermScreenCell cell(int row, int col) const {
        VTermScreenCell c{};
        vterm_screen_get_cell(screen, VTermPos{row, col}, &c);
        return c;
    }
    char32_t glyph(int row, int col) const {
        const char32_t ch = cell(row, col).chars[0];
        return ch == 0 ? U' ' : ch;
    }
    VTermPos cursor() const {
        VTermPos p{};
        vterm_state_get_cursorpos(vterm_obtain_state(vt), &p);
        return p;
    }

    bool cursor_visible = true;
    int cursor_shape = VTERM_PROP_CURSORSHAPE_BLOCK;

private:
    VTerm* vt;
    VTermScreen* screen;
    VTermScreenCallbacks callbacks{};
};

// -1 for the terminal's default colour.
inline int colour_index(const VTermColor& c) {
    if (VTERM_COLOR_IS_DEFAULT_FG(&c) || VTERM_COLOR_IS_DEFAULT_BG(&c)) return -1;
    if (VTERM_COLOR_IS_INDEXED(&c)) return c.indexed.idx;
    return -2;
}

}  // namespace zftest
