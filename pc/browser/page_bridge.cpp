#include "pc/browser/page_bridge.h"

#include <emscripten.h>

// clang-format off
EM_JS(double, zf_page_now_ms, (), { return performance.now(); });
EM_JS(int, zf_page_wants_mono, (), { return Module.zenfold && Module.zenfold.mono ? 1 : 0; });
EM_JS(void, zf_page_show, (const void* cells, int mode, int video_on, int blink, int row, int col,
                           int visible, int top, int bottom, int lines), {
    Module.zenfold.show(HEAPU8.subarray(cells, cells + 4000), {mode, videoOn: !!video_on,
        blink: !!blink, cursor: {row, col, visible: !!visible, top, bottom, lines}});
});
EM_JS(int, zf_page_take_key, (), { return Module.zenfold.takeKey(); });
EM_ASYNC_JS(void, zf_page_wait_for_key, (int ms), { await Module.zenfold.waitForKey(ms); });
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

void page_show(const ScreenPicture& p) {
    zf_page_show(p.cells, p.mode, p.video_on, p.blink, p.cursor_row, p.cursor_col, p.cursor.visible,
                 p.cursor.top, p.cursor.bottom, p.cursor.lines);
}

int page_take_key() {
    return zf_page_take_key();
}

void page_wait_for_key(int ms) {
    zf_page_wait_for_key(ms);
}

void page_speaker(long centi_hz) {
    zf_page_speaker(static_cast<double>(centi_hz));
}

void page_printed(const std::string& raw, const std::string& pages) {
    zf_page_printed(raw.data(), static_cast<int>(raw.size()), pages.c_str());
}

}  // namespace pc::web
