#include "pc/browser/page_bridge.h"

#include <emscripten.h>

#include <array>
#include <cstring>

// clang-format off
EM_JS(double, zf_page_now_ms, (), { return performance.now(); });
EM_JS(int, zf_page_wants_mono, (), { return Module.zenfold && Module.zenfold.mono ? 1 : 0; });
EM_JS(void, zf_page_show, (const void* cells, const void* looks, int mode, int video_on, int row,
                           int col, int visible, int top, int bottom, int lines, int colour), {
    Module.zenfold.show({cells: HEAPU8.slice(cells, cells + 4000),
        looks: HEAPU8.slice(looks, looks + 8000), mode, videoOn: !!video_on,
        cursor: {row, col, visible: !!visible, top, bottom, lines, colour}});
});
EM_JS(int, zf_page_take_key, (), { return Module.zenfold.takeKey(); });
EM_ASYNC_JS(void, zf_page_wait_for_key, (int ms), { await Module.zenfold.waitForKey(ms); });
// A task of its own, unlike a resolved promise, so that the page draws and
// takes its events; unlike a timer, not held back to 4 ms.
EM_ASYNC_JS(void, zf_page_yield, (), {
    await new Promise((resolve) => {
        const channel = new MessageChannel();
        channel.port1.onmessage = resolve;
        channel.port2.postMessage(0);
    });
});
EM_JS(int, zf_page_take_mouse, (int* out), {
    const e = Module.zenfold.takeMouse();
    if (!e) return 0;
    for (let i = 0; i < 4; ++i) HEAP32[(out >> 2) + i] = e[i];
    return 1;
});
EM_JS(void, zf_page_bell, (), { Module.zenfold.bell(); });
EM_JS(void, zf_page_speaker, (double centi_hz), { Module.zenfold.speaker(centi_hz / 100); });
EM_JS(void, zf_page_printed, (const char* raw, int raw_size, const char* pages), {
    Module.zenfold.printed(HEAPU8.slice(raw, raw + raw_size), UTF8ToString(pages));
});
// clang-format on

namespace pc::web {

double page_now_ms() {
    return zf_page_now_ms();
}

bool page_wants_mono() {
    return zf_page_wants_mono() != 0;
}

bool page_show(const ScreenPicture& p) {
    static std::array<std::uint8_t, kScreenBytes> last_cells;
    static ScreenPicture last;
    static bool shown = false;
    // The page may switch to the monochrome display while a colour program
    // runs: its colours then show as that display would show them.
    const bool mono = p.mode != 7 && page_wants_mono();
    static bool last_mono = false;
    const bool same = shown && mono == last_mono &&
                      std::memcmp(last_cells.data(), p.cells, kScreenBytes) == 0 &&
                      p.mode == last.mode && p.video_on == last.video_on && p.blink == last.blink &&
                      p.cursor_row == last.cursor_row && p.cursor_col == last.cursor_col &&
                      p.cursor.visible == last.cursor.visible && p.cursor.top == last.cursor.top &&
                      p.cursor.bottom == last.cursor.bottom && p.cursor.lines == last.cursor.lines;
    if (same) return false;
    std::memcpy(last_cells.data(), p.cells, kScreenBytes);
    last = p;
    last_mono = mono;
    shown = true;
    const int mode = mono ? 7 : p.mode;
    const auto attribute = [mono](std::uint8_t a) { return mono ? monochrome_attribute(a) : a; };
    // Each cell's look as the machine decides it, so that the page holds no
    // rules of its own: foreground, background, underline, blink.
    static std::uint8_t looks[kScreenRows * kScreenColumns * 4];
    for (int i = 0; i < kScreenRows * kScreenColumns; ++i) {
        const CellLook l = cell_look(mode, attribute(p.cells[i * 2 + 1]), p.blink);
        looks[i * 4] = l.fg;
        looks[i * 4 + 1] = l.bg;
        looks[i * 4 + 2] = l.underline;
        looks[i * 4 + 3] = l.blink;
    }
    const bool on_screen = p.cursor_row >= 0 && p.cursor_row < kScreenRows && p.cursor_col >= 0 &&
                           p.cursor_col < kScreenColumns;
    const std::uint8_t under =
        on_screen ? p.cells[(p.cursor_row * kScreenColumns + p.cursor_col) * 2 + 1] : 0x07;
    zf_page_show(p.cells, looks, p.mode, p.video_on, p.cursor_row, p.cursor_col,
                 p.cursor.visible && on_screen, p.cursor.top, p.cursor.bottom, p.cursor.lines,
                 cell_look(mode, attribute(under), false).fg);
    return true;
}

int page_take_key() {
    return zf_page_take_key();
}

void page_yield() {
    zf_page_yield();
}

void page_wait_for_key(int ms) {
    zf_page_wait_for_key(ms);
}

bool page_take_mouse(int out[4]) {
    return zf_page_take_mouse(out) != 0;
}

void page_bell() {
    zf_page_bell();
}

void page_speaker(long centi_hz) {
    zf_page_speaker(static_cast<double>(centi_hz));
}

void page_printed(const std::string& raw, const std::string& pages) {
    zf_page_printed(raw.data(), static_cast<int>(raw.size()), pages.c_str());
}

}  // namespace pc::web
