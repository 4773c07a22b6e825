// Console text output in a window: the cursor is the BIOS cursor, cells
// are written in the current attribute, and the window scrolls by itself.
// As with the old compiler, LF moves down only; CR returns to the window's
// left edge. Each routine first takes what the program wrote through a
// numeric far pointer, so that it clears, scrolls or covers the screen as
// the program left it.
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "capi/guard.h"
#include "common/module_reset.h"
#include "dos/conio_screen.h"
#include "dos/dos_api.h"
#include "dos/formatted.h"
#include "dos/video_alias.h"
#include "zenfold/pc/services.h"
#include "zenfold/pc/text_screen.h"

using zf::capi::guarded;

namespace zf::dos {
namespace {}  // namespace
int video_mode();
namespace {

struct Cursor {
    int row, col;  // 0-based screen
};

Cursor cursor() {
    pc::bios_data_sync(false);  // the program may have moved it in the data area
    pc::Regs r;
    r.ah = 0x03;
    pc::int86(0x10, r);
    return {r.dh, r.dl};
}

void set_cursor(int row, int col) {
    pc::Regs r;
    r.ah = 0x02;
    r.dh = static_cast<std::uint8_t>(row);
    r.dl = static_cast<std::uint8_t>(col);
    pc::int86(0x10, r);
}

std::uint8_t* cell(int row, int col) {
    const std::uint16_t seg = video_mode() == 7 ? 0xB000 : 0xB800;
    return pc::mk_fp(seg, static_cast<std::uint16_t>((row * pc::kScreenColumns + col) * 2));
}

// Scrolls rows top..bottom (0-based) of the window one line, up or down.
void scroll(bool up, int top, int bottom, int lines) {
    const TextState& s = text_state();
    pc::Regs r;
    r.ah = up ? 0x06 : 0x07;
    r.al = static_cast<std::uint8_t>(lines);
    r.bh = static_cast<std::uint8_t>(s.attr);
    r.ch = static_cast<std::uint8_t>(top);
    r.cl = static_cast<std::uint8_t>(s.left - 1);
    r.dh = static_cast<std::uint8_t>(bottom);
    r.dl = static_cast<std::uint8_t>(s.right - 1);
    pc::int86(0x10, r);
}

// The cursor kept inside the window: a program may have moved it out
// with the BIOS.
Cursor window_cursor() {
    const TextState& s = text_state();
    Cursor c = cursor();
    if (c.row < s.top - 1 || c.row > s.bottom - 1) c.row = s.top - 1;
    if (c.col < s.left - 1 || c.col > s.right - 1) c.col = s.left - 1;
    return c;
}

bool in_screen(int left, int top, int right, int bottom) {
    return left >= 1 && top >= 1 && right <= pc::kScreenColumns && bottom <= pc::kScreenRows &&
           left <= right && top <= bottom;
}

}  // namespace

int video_mode() {
    pc::Regs r;
    r.ah = 0x0F;
    pc::int86(0x10, r);
    return r.al;
}

TextState& text_state() {
    static TextState s;
    return s;
}

const internal::ModuleReset text_reset([] {
    text_state() = TextState{};
    zfdos_directvideo = 1;
    zfdos_wscroll = 1;
});

void put_char(int ch) {
    const TextState& s = text_state();
    Cursor c = window_cursor();
    auto line_feed = [&] {
        if (c.row < s.bottom - 1)
            ++c.row;
        else if (zfdos_wscroll)
            scroll(true, s.top - 1, s.bottom - 1, 1);
    };
    switch (ch & 0xFF) {
        case '\r':
            c.col = s.left - 1;
            break;
        case '\n':
            line_feed();
            break;
        case '\b':
            if (c.col > s.left - 1) --c.col;
            break;
        case 7: {
            pc::Regs r;
            r.ah = 0x02;
            r.dl = 7;
            pc::int86(0x21, r);
            break;
        }
        default: {
            std::uint8_t* p = cell(c.row, c.col);
            p[0] = static_cast<std::uint8_t>(ch);
            p[1] = static_cast<std::uint8_t>(s.attr);
            if (++c.col > s.right - 1) {
                c.col = s.left - 1;
                line_feed();
            }
            break;
        }
    }
    set_cursor(c.row, c.col);
}

}  // namespace zf::dos

using zf::dos::text_state;

extern "C" {

int zfdos_directvideo = 1;
int zfdos_wscroll = 1;

int zfdos_putch(int ch) {
    zf::dos::video_alias_step();
    guarded([&] { zf::dos::put_char(ch); });
    zf::dos::video_alias_step();
    return ch & 0xFF;
}

int zfdos_cputs(const char* s) {
    zf::dos::video_alias_step();
    int last = 0;
    guarded([&] {
        for (; s && *s; ++s) zf::dos::put_char(last = static_cast<unsigned char>(*s));
    });
    zf::dos::video_alias_step();
    return last;
}

int zfdos_cprintf(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::string text;
    const bool ok = zf::dos::formatted(format, args, text);
    va_end(args);
    if (!ok) return -1;
    zf::dos::video_alias_step();
    guarded([&] {
        for (const char c : text) zf::dos::put_char(static_cast<unsigned char>(c));
    });
    zf::dos::video_alias_step();
    return static_cast<int>(text.size());
}

void zfdos_gotoxy(int x, int y) {
    const zf::dos::TextState& s = text_state();
    if (x < 1 || y < 1 || x > s.right - s.left + 1 || y > s.bottom - s.top + 1) return;
    guarded([&] { zf::dos::set_cursor(s.top - 1 + y - 1, s.left - 1 + x - 1); });
}

int zfdos_wherex(void) {
    return guarded([] { return zf::dos::window_cursor().col - text_state().left + 2; });
}

int zfdos_wherey(void) {
    return guarded([] { return zf::dos::window_cursor().row - text_state().top + 2; });
}

void zfdos_clrscr(void) {
    zf::dos::video_alias_step();
    guarded([] {
        const zf::dos::TextState& s = text_state();
        zf::dos::scroll(true, s.top - 1, s.bottom - 1, 0);
        zf::dos::set_cursor(s.top - 1, s.left - 1);
    });
    zf::dos::video_alias_step();
}

void zfdos_clreol(void) {
    zf::dos::video_alias_step();
    guarded([] {
        const zf::dos::TextState& s = text_state();
        const zf::dos::Cursor c = zf::dos::window_cursor();
        for (int col = c.col; col < s.right; ++col) {
            std::uint8_t* p = zf::dos::cell(c.row, col);
            p[0] = ' ';
            p[1] = static_cast<std::uint8_t>(s.attr);
        }
    });
    zf::dos::video_alias_step();
}

void zfdos_insline(void) {
    zf::dos::video_alias_step();
    guarded([] {
        const zf::dos::Cursor c = zf::dos::window_cursor();
        zf::dos::scroll(false, c.row, text_state().bottom - 1, 1);
    });
    zf::dos::video_alias_step();
}

void zfdos_delline(void) {
    zf::dos::video_alias_step();
    guarded([] {
        const zf::dos::Cursor c = zf::dos::window_cursor();
        zf::dos::scroll(true, c.row, text_state().bottom - 1, 1);
    });
    zf::dos::video_alias_step();
}

void zfdos_window(int left, int top, int right, int bottom) {
    if (!zf::dos::in_screen(left, top, right, bottom)) return;
    zf::dos::TextState& s = text_state();
    s.left = left, s.top = top, s.right = right, s.bottom = bottom;
    guarded([&] { zf::dos::set_cursor(top - 1, left - 1); });
}

void zfdos_textattr(int attr) {
    text_state().attr = attr & 0xFF;
}

void zfdos_textcolor(int color) {
    zf::dos::TextState& s = text_state();
    s.attr = (s.attr & 0x70) | (color & 0x8F);
}

void zfdos_textbackground(int color) {
    zf::dos::TextState& s = text_state();
    s.attr = (s.attr & 0x8F) | (color & 0x07) << 4;
}

void zfdos_highvideo(void) {
    text_state().attr |= 0x08;
}

void zfdos_lowvideo(void) {
    text_state().attr &= ~0x08;
}

void zfdos_normvideo(void) {
    text_state().attr = text_state().normattr;
}

int zfdos_gettext(int left, int top, int right, int bottom, void* dest) {
    if (!dest || !zf::dos::in_screen(left, top, right, bottom)) return 0;
    zf::dos::video_alias_step();
    auto* out = static_cast<std::uint8_t*>(dest);
    guarded([&] {
        for (int row = top - 1; row < bottom; ++row)
            for (int col = left - 1; col < right; ++col) {
                const std::uint8_t* p = zf::dos::cell(row, col);
                *out++ = p[0];
                *out++ = p[1];
            }
    });
    return 1;
}

int zfdos_puttext(int left, int top, int right, int bottom, const void* source) {
    if (!source || !zf::dos::in_screen(left, top, right, bottom)) return 0;
    zf::dos::video_alias_step();
    const auto* in = static_cast<const std::uint8_t*>(source);
    guarded([&] {
        for (int row = top - 1; row < bottom; ++row)
            for (int col = left - 1; col < right; ++col) {
                std::uint8_t* p = zf::dos::cell(row, col);
                p[0] = *in++;
                p[1] = *in++;
            }
    });
    zf::dos::video_alias_step();
    return 1;
}

int zfdos_movetext(int left, int top, int right, int bottom, int destleft, int desttop) {
    const int destright = destleft + right - left, destbottom = desttop + bottom - top;
    if (!zf::dos::in_screen(left, top, right, bottom) ||
        !zf::dos::in_screen(destleft, desttop, destright, destbottom))
        return 0;
    std::vector<std::uint8_t> cells(
        static_cast<std::size_t>((right - left + 1) * (bottom - top + 1) * 2));
    zfdos_gettext(left, top, right, bottom, cells.data());
    return zfdos_puttext(destleft, desttop, destright, destbottom, cells.data());
}

void zfdos_gettextinfo(struct text_info* info) {
    if (!info) return;
    const zf::dos::TextState& s = text_state();
    info->winleft = static_cast<unsigned char>(s.left);
    info->wintop = static_cast<unsigned char>(s.top);
    info->winright = static_cast<unsigned char>(s.right);
    info->winbottom = static_cast<unsigned char>(s.bottom);
    info->attribute = static_cast<unsigned char>(s.attr);
    info->normattr = static_cast<unsigned char>(s.normattr);
    info->currmode = static_cast<unsigned char>(guarded([] { return zf::dos::video_mode(); }));
    info->screenheight = pc::kScreenRows;
    info->screenwidth = pc::kScreenColumns;
    info->curx = static_cast<unsigned char>(zfdos_wherex());
    info->cury = static_cast<unsigned char>(zfdos_wherey());
}

void zfdos_setcursortype(int type) {
    guarded([&] {
        const bool mono = zf::dos::video_mode() == 7;
        pc::Regs r;
        r.ah = 0x01;
        if (type == _NOCURSOR)
            r.ch = 0x20, r.cl = 0;
        else if (type == _SOLIDCURSOR)
            r.ch = 0, r.cl = mono ? 13 : 7;
        else
            r.ch = mono ? 11 : 6, r.cl = mono ? 12 : 7;
        pc::int86(0x10, r);
    });
}

void zfdos_textmode(int mode) {
    zf::dos::TextState& s = text_state();
    if (mode == LASTMODE) mode = s.last_mode;
    zf::dos::video_alias_step();
    guarded([&] {
        s.mode = zf::dos::video_mode();
        pc::Regs r;
        r.al = static_cast<std::uint8_t>(mode);
        pc::int86(0x10, r);  // 00h: a mode the adapter lacks is refused
        r = pc::Regs{};
        r.ah = 0x0F;
        pc::int86(0x10, r);
        if (r.al != s.mode) s.last_mode = s.mode;
        s.mode = r.al;
    });
    s.left = 1, s.top = 1, s.right = pc::kScreenColumns, s.bottom = pc::kScreenRows;
    s.attr = s.normattr;
    zf::dos::video_alias_step();
}

}  // extern "C"
