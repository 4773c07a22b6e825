// The headless host for C callers: thin calls into pc::headless(). Only
// allocation can throw here; it ends the program rather than unwind into C.
#include "zenfold/pc/headless_c.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "zenfold/pc/headless.h"
#include "zenfold/pc/text_screen.h"

namespace {

template <class F>
decltype(auto) guarded(F&& f) noexcept {
    try {
        return f(pc::headless());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pc_headless: %s\n", e.what());
    } catch (...) {
        std::fputs("pc_headless: an unknown C++ exception\n", stderr);
    }
    std::exit(EXIT_FAILURE);
}

std::size_t copy_out(const std::string& text, char* buffer, std::size_t size) {
    if (size > 0) {
        const std::size_t n = text.size() < size ? text.size() : size - 1;
        std::memcpy(buffer, text.data(), n);
        buffer[n] = '\0';
    }
    return text.size();
}

}  // namespace

extern "C" {

void pc_headless_install() {
    guarded([](pc::Headless&) {});
}

void pc_headless_reset() {
    guarded([](pc::Headless& h) { h.reset(); });
}

void pc_headless_key(int ascii) {
    guarded([&](pc::Headless& h) { h.key(ascii); });
}

void pc_headless_scan(int scancode) {
    guarded([&](pc::Headless& h) { h.scan(scancode); });
}

void pc_headless_keystroke(int word) {
    guarded([&](pc::Headless& h) { h.keystroke(word); });
}

void pc_headless_shift(int state) {
    guarded([&](pc::Headless& h) { h.shift(state); });
}

void pc_headless_mouse_move(int row, int col) {
    guarded([&](pc::Headless& h) { h.mouse_move(row, col); });
}

void pc_headless_press(int row, int col, int button) {
    guarded([&](pc::Headless& h) { h.press(row, col, button); });
}

void pc_headless_release(int row, int col, int button) {
    guarded([&](pc::Headless& h) { h.release(row, col, button); });
}

void pc_headless_click(int row, int col, int button) {
    guarded([&](pc::Headless& h) { h.click(row, col, button); });
}

void pc_headless_wheel(int row, int col, int steps) {
    guarded([&](pc::Headless& h) { h.wheel(row, col, steps); });
}

void pc_headless_text(const char* s) {
    guarded([&](pc::Headless& h) { h.text(s); });
}

void pc_headless_wait(int ms) {
    guarded([&](pc::Headless& h) { h.wait(ms); });
}

int pc_headless_keys_left() {
    return guarded([](pc::Headless& h) { return h.keys_left(); });
}

void pc_headless_set_mode(int mode) {
    guarded([&](pc::Headless& h) { h.set_mode(mode); });
}

void pc_headless_set_time(int year, int month, int day, int hour, int minute, int second,
                          int hundredths) {
    guarded(
        [&](pc::Headless& h) { h.set_time(year, month, day, hour, minute, second, hundredths); });
}

void pc_headless_set_drive_c(const char* directory) {
    guarded([&](pc::Headless& h) { h.set_drive_c(directory); });
}

void pc_headless_fail_allocs(int after, int count) {
    guarded([&](pc::Headless& h) { h.fail_allocs(after, count); });
}

void pc_headless_set_stdout_console(int console) {
    guarded([&](pc::Headless& h) { h.set_stdout_console(console != 0); });
}

long pc_headless_now_ms() {
    return guarded([](pc::Headless& h) { return h.now_ms(); });
}

pc_Cell pc_headless_cell(int row, int col) {
    return guarded([&](pc::Headless& h) {
        const pc::Cell c = h.cell(row, col);
        return pc_Cell{c.ch, c.attr};
    });
}

std::size_t pc_headless_row_text(int row, char* buffer, std::size_t size) {
    return guarded([&](pc::Headless& h) { return copy_out(h.row_text(row), buffer, size); });
}

std::size_t pc_headless_dump(char* buffer, std::size_t size) {
    return guarded([&](pc::Headless& h) { return copy_out(h.dump(), buffer, size); });
}

void pc_headless_cursor(int* row, int* col) {
    guarded([&](pc::Headless& h) {
        const auto [r, c] = h.cursor();
        *row = r;
        *col = c;
    });
}

int pc_headless_cursor_visible() {
    return guarded([](pc::Headless& h) { return h.cursor_visible() ? 1 : 0; });
}

void pc_headless_fill(unsigned char ch, unsigned char attr) {
    guarded([&](pc::Headless& h) { h.fill(ch, attr); });
}

void pc_headless_poke(int row, int col, pc_Cell cell) {
    guarded([&](pc::Headless& h) { h.poke(row, col, pc::Cell{cell.ch, cell.attr}); });
}

void pc_headless_vram(unsigned char screen[pc::kScreenBytes]) {
    guarded([&](pc::Headless& h) {
        const auto bytes = h.vram();
        std::memcpy(screen, bytes.data(), std::min<std::size_t>(bytes.size(), pc::kScreenBytes));
    });
}

int pc_headless_present_count() {
    return guarded([](pc::Headless& h) { return h.present_count(); });
}

std::size_t pc_headless_printed(char* buffer, std::size_t size) {
    return guarded([&](pc::Headless& h) { return copy_out(h.printed(), buffer, size); });
}

std::size_t pc_headless_stdout_text(char* buffer, std::size_t size) {
    return guarded([&](pc::Headless& h) { return copy_out(h.stdout_text(), buffer, size); });
}

std::size_t pc_headless_console_text(char* buffer, std::size_t size) {
    return guarded([&](pc::Headless& h) { return copy_out(h.console_text(), buffer, size); });
}

int pc_headless_bells() {
    return guarded([](pc::Headless& h) { return h.bells(); });
}

std::size_t pc_headless_speaker_log(pc_Tone* log, std::size_t max) {
    return guarded([&](pc::Headless& h) {
        const auto changes = h.speaker_log();
        for (std::size_t i = 0; i < changes.size() && i < max; ++i)
            log[i] = pc_Tone{changes[i].first, changes[i].second};
        return changes.size();
    });
}

unsigned char pc_headless_port(int port) {
    return guarded([&](pc::Headless& h) { return h.port(port); });
}

int pc_headless_divisor() {
    return guarded([](pc::Headless& h) { return h.divisor(); });
}

int pc_headless_replay(const char* path) {
    return guarded([&](pc::Headless& h) {
        try {
            h.replay(path);
            return 0;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "pc_headless: %s\n", e.what());
            return -1;
        }
    });
}

int pc_headless_golden(const char* recording, int (*program)(void), const char* dir, char* why,
                       size_t size) {
    return guarded([&](pc::Headless& h) {
        const std::string diff = h.golden(recording, program, dir);
        copy_out(diff, why, size);
        return diff.empty() ? 0 : 1;
    });
}

}  // extern "C"
