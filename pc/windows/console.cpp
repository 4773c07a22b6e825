// The console side of the Windows host. A screen buffer of our own is the
// console's alternate screen: switching back to the user's gives back what
// it showed without reading it out and writing it again.
#include "pc/windows/console.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "pc/windows/key_records.h"
#include "pc/windows/mouse_records.h"
#include "zenfold/pc/cp437.h"
#include "zenfold/pc/text_screen.h"

namespace pc::win {
namespace {

// Mouse events kept while the program does not look, as on the terminal.
constexpr std::size_t kMouseKept = 64;

constexpr int kRows = kScreenRows, kCols = kScreenColumns;

// The PC's 16 colours as COLORREF (0x00BBGGRR). The console's colour
// numbers have the PC's bit order (blue 1, green 2, red 4, bright 8), so a
// PC colour is the console entry of the same number.
constexpr COLORREF kPcColours[16] = {
    0x000000, 0xAA0000, 0x00AA00, 0xAAAA00, 0x0000AA, 0xAA00AA, 0x0055AA, 0xAAAAAA,
    0x555555, 0xFF5555, 0x55FF55, 0xFFFF55, 0x5555FF, 0xFF55FF, 0x55FFFF, 0xFFFFFF,
};

HANDLE open_device(const wchar_t* name) {
    return CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       nullptr, OPEN_EXISTING, 0, nullptr);
}

}  // namespace

// Key records, window sizes; no line editing, no echo, no quick-edit
// selection. Ctrl-C stays the console's, so that it ends the program.
// Extended flags without quick edit: the mouse is the program's.
constexpr DWORD kInputMode =
    ENABLE_PROCESSED_INPUT | ENABLE_WINDOW_INPUT | ENABLE_MOUSE_INPUT | ENABLE_EXTENDED_FLAGS;

struct Console::Saved {
    DWORD in_mode = 0;
    bool have_in_mode = false;
    CONSOLE_SCREEN_BUFFER_INFOEX info{};
    bool have_info = false;
    bool palette_set = false;
};

std::unique_ptr<Console> Console::open(std::string* error) {
    std::unique_ptr<Console> c(new Console);
    c->in_ = open_device(L"CONIN$");
    c->out_ = open_device(L"CONOUT$");
    if (c->in_ == INVALID_HANDLE_VALUE || c->out_ == INVALID_HANDLE_VALUE) {
        if (c->in_ != INVALID_HANDLE_VALUE) CloseHandle(c->in_);
        if (c->out_ != INVALID_HANDLE_VALUE) CloseHandle(c->out_);
        c->in_ = c->out_ = nullptr;
        *error = "no console to run in: CONIN$ and CONOUT$ cannot be opened";
        return nullptr;
    }
    c->saved_ = std::make_unique<Saved>();
    Saved& s = *c->saved_;
    s.have_in_mode = GetConsoleMode(c->in_, &s.in_mode);
    s.info.cbSize = sizeof s.info;
    s.have_info = GetConsoleScreenBufferInfoEx(c->out_, &s.info);
    c->screen_ =
        CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, CONSOLE_TEXTMODE_BUFFER, nullptr);
    if (c->screen_ == INVALID_HANDLE_VALUE || !SetConsoleActiveScreenBuffer(c->screen_)) {
        if (c->screen_ != INVALID_HANDLE_VALUE) CloseHandle(c->screen_);
        c->screen_ = nullptr;
        c->close();
        *error = "the console cannot give the program a screen of its own";
        return nullptr;
    }
    SetConsoleMode(c->in_, kInputMode);
    SetConsoleMode(c->screen_, ENABLE_PROCESSED_OUTPUT);
    // The PC's palette where the console lets it be set.
    CONSOLE_SCREEN_BUFFER_INFOEX ours{};
    ours.cbSize = sizeof ours;
    if (GetConsoleScreenBufferInfoEx(c->screen_, &ours)) {
        std::copy(std::begin(kPcColours), std::end(kPcColours), ours.ColorTable);
        ours.wAttributes = 0x07;
        // The call takes the window as exclusive of its far edge.
        ++ours.srWindow.Right, ++ours.srWindow.Bottom;
        s.palette_set = SetConsoleScreenBufferInfoEx(c->screen_, &ours);
    }
    c->on_resize();
    return c;
}

Console::~Console() {
    close();
}

void Console::suspend() {
    if (!saved_ || !screen_) return;
    SetConsoleActiveScreenBuffer(out_);
    if (saved_->have_in_mode) SetConsoleMode(in_, saved_->in_mode);
}

void Console::resume() {
    if (!saved_ || !screen_) return;
    SetConsoleMode(in_, kInputMode);
    SetConsoleActiveScreenBuffer(screen_);
    on_resize();
}

void Console::close() {
    if (!saved_) return;
    Saved& s = *saved_;
    if (out_) SetConsoleActiveScreenBuffer(out_);
    if (s.have_info && s.palette_set) {
        CONSOLE_SCREEN_BUFFER_INFOEX info = s.info;
        ++info.srWindow.Right, ++info.srWindow.Bottom;
        SetConsoleScreenBufferInfoEx(out_, &info);
    }
    if (s.have_in_mode) SetConsoleMode(in_, s.in_mode);
    if (screen_) CloseHandle(screen_);
    if (in_) CloseHandle(in_);
    if (out_) CloseHandle(out_);
    screen_ = in_ = out_ = nullptr;
    saved_.reset();
}

void Console::on_resize() {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!GetConsoleScreenBufferInfo(screen_, &info)) return;
    cols_ = info.srWindow.Right - info.srWindow.Left + 1;
    rows_ = info.srWindow.Bottom - info.srWindow.Top + 1;
    // The buffer as large as the window: nothing to scroll to.
    if (info.dwSize.X != cols_ || info.dwSize.Y != rows_) {
        SMALL_RECT w{0, 0, static_cast<SHORT>(cols_ - 1), static_cast<SHORT>(rows_ - 1)};
        SetConsoleWindowInfo(screen_, TRUE, &w);
        SetConsoleScreenBufferSize(screen_,
                                   COORD{static_cast<SHORT>(cols_), static_cast<SHORT>(rows_)});
    }
    small_ = cols_ < kCols || rows_ < kRows;
    top_ = std::max(0, (rows_ - kRows) / 2);
    left_ = std::max(0, (cols_ - kCols) / 2);
    // Everything is drawn again, the margins blank.
    DWORD n = 0;
    FillConsoleOutputCharacterW(screen_, L' ', static_cast<DWORD>(cols_ * rows_), COORD{0, 0}, &n);
    FillConsoleOutputAttribute(screen_, 0x07, static_cast<DWORD>(cols_ * rows_), COORD{0, 0}, &n);
    valid_ = false;
    if (small_) show_notice();
}

void Console::show_notice() {
    char need[96], size[64];
    std::snprintf(need, sizeof need, "This program needs a console of at least %d x %d characters.",
                  kCols, kRows);
    std::snprintf(size, sizeof size, "This one is %d x %d. Please make it larger.", cols_, rows_);
    CONSOLE_CURSOR_INFO hidden{1, FALSE};
    SetConsoleCursorInfo(screen_, &hidden);
    const char* lines[] = {need, size};
    for (int i = 0; i < 2; ++i) {
        const int len = static_cast<int>(std::strlen(lines[i]));
        const int n = std::min(len, cols_);
        const COORD at{static_cast<SHORT>(std::max(0, (cols_ - n) / 2)),
                       static_cast<SHORT>(std::max(0, rows_ / 2 - 1 + i))};
        DWORD written = 0;
        WriteConsoleOutputCharacterA(screen_, lines[i], static_cast<DWORD>(n), at, &written);
    }
}

void Console::present(const ScreenPicture& p) {
    if (!screen_ || !p.cells) return;
    // A window resized without a change to the buffer sends no event.
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (GetConsoleScreenBufferInfo(screen_, &info) &&
        (info.srWindow.Right - info.srWindow.Left + 1 != cols_ ||
         info.srWindow.Bottom - info.srWindow.Top + 1 != rows_))
        on_resize();
    if (small_) return;
    const std::size_t bytes = sizeof shown_;
    if (valid_ && p.mode == shown_mode_ && p.blink == shown_blink_ &&
        std::memcmp(p.cells, shown_, bytes) == 0) {
        // Only the cursor may have moved.
    } else {
        std::vector<CHAR_INFO> cells(kRows * kCols);
        for (int i = 0; i < kRows * kCols; ++i) {
            const CellLook look = cell_look(p.mode, p.cells[i * 2 + 1], p.blink);
            const bool blank = look.fg == look.bg;
            cells[i].Char.UnicodeChar =
                blank ? L' ' : static_cast<WCHAR>(cp437_to_unicode(p.cells[i * 2]));
            WORD attr = static_cast<WORD>(look.fg | (look.bg << 4));
            if (look.underline) attr |= COMMON_LVB_UNDERSCORE;
            cells[i].Attributes = attr;
        }
        SMALL_RECT r{static_cast<SHORT>(left_), static_cast<SHORT>(top_),
                     static_cast<SHORT>(left_ + kCols - 1), static_cast<SHORT>(top_ + kRows - 1)};
        WriteConsoleOutputW(screen_, cells.data(), COORD{kCols, kRows}, COORD{0, 0}, &r);
        std::memcpy(shown_, p.cells, bytes);
        shown_mode_ = p.mode, shown_blink_ = p.blink;
        valid_ = true;
    }
    const CursorShape& c = p.cursor;
    CONSOLE_CURSOR_INFO ci{};
    ci.bVisible = c.visible;
    ci.dwSize = static_cast<DWORD>(std::clamp((c.bottom - c.top + 1) * 100 / c.lines, 1, 100));
    CONSOLE_CURSOR_INFO now{};
    if (!GetConsoleCursorInfo(screen_, &now) || now.bVisible != ci.bVisible ||
        now.dwSize != ci.dwSize)
        SetConsoleCursorInfo(screen_, &ci);
    if (c.visible)
        SetConsoleCursorPosition(screen_, COORD{static_cast<SHORT>(left_ + p.cursor_col),
                                                static_cast<SHORT>(top_ + p.cursor_row)});
}

void Console::read_input(int timeout_ms) {
    if (!in_) return;
    if (WaitForSingleObject(in_, timeout_ms < 0 ? INFINITE : static_cast<DWORD>(timeout_ms)) !=
        WAIT_OBJECT_0)
        return;
    INPUT_RECORD records[64];
    DWORD n = 0;
    while (GetNumberOfConsoleInputEvents(in_, &n) && n > 0) {
        if (!ReadConsoleInputW(in_, records, 64, &n)) return;
        for (DWORD i = 0; i < n; ++i) {
            const INPUT_RECORD& r = records[i];
            if (r.EventType == WINDOW_BUFFER_SIZE_EVENT) {
                on_resize();
            } else if (r.EventType == KEY_EVENT) {
                const KEY_EVENT_RECORD& k = r.Event.KeyEvent;
                KeyRecord key{k.bKeyDown != 0, k.wVirtualKeyCode, k.wVirtualScanCode,
                              static_cast<char16_t>(k.uChar.UnicodeChar), k.dwControlKeyState};
                for (WORD rep = 0; rep < std::max<WORD>(k.wRepeatCount, 1); ++rep)
                    append_pc_key(key, keys_);
            } else if (r.EventType == MOUSE_EVENT) {
                const MOUSE_EVENT_RECORD& m = r.Event.MouseEvent;
                const MouseRecord rec{m.dwMousePosition.X, m.dwMousePosition.Y, m.dwButtonState,
                                      m.dwEventFlags};
                MouseEvent e;
                if (pc_mouse_event(rec, left_, top_, 80, 25, e)) mouse_.push_back(e);
                if (mouse_.size() > kMouseKept) mouse_.pop_front();
            }
        }
    }
}

bool Console::take_mouse(MouseEvent& e) {
    if (mouse_.empty()) return false;
    e = mouse_.front();
    mouse_.pop_front();
    return true;
}

int Console::pop_key() {
    const int k = keys_.front();
    keys_.pop_front();
    return k;
}

void Console::beep() {
    MessageBeep(MB_OK);
}

}  // namespace pc::win
