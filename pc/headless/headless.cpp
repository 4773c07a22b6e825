// The Headless calls: the test's hold on the headless host and the machine.
#include "zenfold/pc/headless.h"

#include "pc/headless/headless_host.h"
#include "pc/machine/heap.h"
#include "pc/machine/key_table.h"
#include "pc/machine/machine.h"
#include "pc/record/recording_format.h"
#include "zenfold/pc/cp437.h"
#include "zenfold/pc/text_screen.h"

namespace pc {
namespace {

// The headless host the calls act on; headless() installed it.
HeadlessHost& active() {
    return *active_headless_host();
}

}  // namespace

Headless& headless() {
    static Headless h;
    if (!active_headless_host()) install_host(std::make_unique<HeadlessHost>());
    return h;
}

void Headless::key(int ascii) {
    active().push(ascii);
}

void Headless::scan(int scancode) {
    active().push(0);
    active().push(scancode);
}

void Headless::text(std::string_view s) {
    for (unsigned char c : s) active().push(c);
}

void Headless::keystroke(int word) {
    const auto w = static_cast<std::uint16_t>(word);
    for (int b : console_bytes(w)) active().push(b, w);
}

void Headless::shift(int state) {
    active().shift = static_cast<std::uint16_t>(state);
}

namespace {

void mouse_at(int row, int col, int buttons, int wheel = 0) {
    HeadlessHost& h = active();
    h.mouse_buttons = buttons;
    h.push_mouse(MouseEvent{col * 8, row * 8, buttons, wheel});
}

int bit(int button) {
    return 1 << (button < 0 || button > 2 ? 0 : button);
}

}  // namespace

void Headless::mouse_move(int row, int col) {
    mouse_at(row, col, active().mouse_buttons);
}

void Headless::press(int row, int col, int button) {
    mouse_at(row, col, active().mouse_buttons | bit(button));
}

void Headless::release(int row, int col, int button) {
    mouse_at(row, col, active().mouse_buttons & ~bit(button));
}

void Headless::click(int row, int col, int button) {
    press(row, col, button);
    release(row, col, button);
}

void Headless::wheel(int row, int col, int steps) {
    mouse_at(row, col, active().mouse_buttons, steps);
}

void Headless::wait(int ms) {
    active().pending_wait = record::add_held(active().pending_wait, ms * 1000LL);
}

Cell Headless::cell(int row, int col) const {
    const Machine& m = machine();
    const int at = row * kRowBytes + col * 2;
    return Cell{m.vram[at], m.vram[at + 1]};
}

std::string Headless::row_text(int row) const {
    std::string s;
    for (int c = 0; c < kScreenColumns; ++c) append_utf8(s, cp437_to_unicode(cell(row, c).ch));
    return s;
}

std::string Headless::screen_text(int top, int left, int bottom, int right) const {
    if (top < 0 || left < 0 || bottom >= kScreenRows || right >= kScreenColumns || top > bottom ||
        left > right)
        throw std::out_of_range("screen_text: the rectangle is not on the screen");
    std::string s;
    for (int r = top; r <= bottom; ++r) {
        if (r > top) s += '\n';
        for (int c = left; c <= right; ++c) append_utf8(s, cp437_to_unicode(cell(r, c).ch));
    }
    return s;
}

std::string Headless::dump() const {
    std::string s = "screen (cursor " + std::to_string(cursor().first) + "," +
                    std::to_string(cursor().second) + "):\n";
    for (int r = 0; r < kScreenRows; ++r) {
        s += (r < 10 ? " " : "") + std::to_string(r) + "|" + row_text(r) + "|\n";
    }
    return s;
}

std::pair<int, int> Headless::cursor() const {
    return {video_cursor().row, video_cursor().col};
}

bool Headless::cursor_visible() const {
    return !cursor_hidden();
}

void Headless::set_mode(int mode) {
    machine().mode = mode;
}

void Headless::set_time(int year, int month, int day, int hour, int minute, int second,
                        int hundredths) {
    active().base_us = civil_us(year, month, day, hour, minute, second, hundredths) - active().now;
}

void Headless::set_drive_c(std::string directory) {
    active().drive = std::move(directory);
}

std::string Headless::printed() const {
    return active().printed;
}

std::vector<std::pair<long, long>> Headless::speaker_log() const {
    return active().speaker_log;
}

void Headless::reset() {
    heap_fail(-1, 0);
    install_host(std::make_unique<HeadlessHost>());
}

int Headless::keys_left() const {
    return static_cast<int>(active().keys.size());
}

long Headless::now_ms() const {
    return static_cast<long>(active().now / 1000);
}

void Headless::fail_allocs(int after, int count) {
    heap_fail(after, count);
}

void Headless::set_stdout_console(bool console) {
    active().stdout_console = console;
}

std::string Headless::stdout_text() const {
    return active().stdout_text;
}

std::string Headless::console_text() const {
    return active().console_text;
}

int Headless::bells() const {
    return active().bells;
}

void Headless::fill(unsigned char ch, unsigned char attr) {
    for (int i = 0; i < Machine::kCells; ++i) {
        machine().vram[2 * i] = ch;
        machine().vram[2 * i + 1] = attr;
    }
}

void Headless::poke(int row, int col, Cell c) {
    machine().vram[row * kRowBytes + col * 2] = c.ch;
    machine().vram[row * kRowBytes + col * 2 + 1] = c.attr;
}

std::vector<unsigned char> Headless::vram() const {
    return {machine().vram.begin(), machine().vram.begin() + kScreenBytes};
}

unsigned char Headless::port(int port) const {
    switch (port) {
        case 0x3D8:
            return machine().mode_ctl;
        case 0x61:
            return machine().port61;
        default:
            return 0xFF;
    }
}

int Headless::divisor() const {
    return machine().divisor;
}

int Headless::present_count() const {
    return active().frames;
}

}  // namespace pc
