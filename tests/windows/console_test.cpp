// ZFKDEMO on the Windows console host, read back from the console itself:
// this test shares the program's console, reads its screen buffer with
// ReadConsoleOutputW and types with WriteConsoleInputW. It needs a console
// of 80 x 25 (run through a pseudo-terminal under wine).
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

std::wstring program_path(const char* name) {
    const char* bin = std::getenv("ZENFOLD_BIN");
    std::string path = std::string(bin ? bin : ".") + "/" + name;
    if (path[0] == '/') path = "Z:" + path;  // a Unix path, under wine
    for (char& c : path)
        if (c == '/') c = '\\';
    return std::wstring(path.begin(), path.end());
}

HANDLE open_console(const wchar_t* name) {
    return CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       nullptr, OPEN_EXISTING, 0, nullptr);
}

struct Screen {
    std::vector<CHAR_INFO> cells;
    int cols = 0, rows = 0;
    std::wstring row(int r) const {
        std::wstring s;
        for (int c = 0; c < cols; ++c) s += cells[r * cols + c].Char.UnicodeChar;
        return s;
    }
    WORD attr(int r, int c) const { return cells[r * cols + c].Attributes; }
    // The row holding `text`, or -1.
    int find(const std::wstring& text) const {
        for (int r = 0; r < rows; ++r)
            if (row(r).find(text) != std::wstring::npos) return r;
        return -1;
    }
};

// What the console's active buffer shows now.
Screen read_screen() {
    const HANDLE out = open_console(L"CONOUT$");
    Screen s;
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (out != INVALID_HANDLE_VALUE && GetConsoleScreenBufferInfo(out, &info)) {
        s.cols = info.dwSize.X, s.rows = info.dwSize.Y;
        s.cells.resize(static_cast<std::size_t>(s.cols * s.rows));
        SMALL_RECT r{0, 0, static_cast<SHORT>(s.cols - 1), static_cast<SHORT>(s.rows - 1)};
        if (!ReadConsoleOutputW(out, s.cells.data(),
                                COORD{static_cast<SHORT>(s.cols), static_cast<SHORT>(s.rows)},
                                COORD{0, 0}, &r))
            s = {};
    }
    if (out != INVALID_HANDLE_VALUE) CloseHandle(out);
    return s;
}

class ConsoleHost : public ::testing::Test {
protected:
    void SetUp() override {
        out_ = open_console(L"CONOUT$");
        in_ = open_console(L"CONIN$");
        ASSERT_NE(out_, INVALID_HANDLE_VALUE) << "no console: run the test on a terminal";
        GetConsoleMode(in_, &in_mode_);
        before_.cbSize = sizeof before_;
        GetConsoleScreenBufferInfoEx(out_, &before_);
        // A mark in the user's buffer, to be there again at the end.
        DWORD n = 0;
        WriteConsoleOutputCharacterW(out_, L"MARK", 4, COORD{0, 0}, &n);
    }
    void TearDown() override {
        if (pi_.hProcess) {
            if (WaitForSingleObject(pi_.hProcess, 0) == WAIT_TIMEOUT)
                TerminateProcess(pi_.hProcess, 9);
            CloseHandle(pi_.hProcess);
            CloseHandle(pi_.hThread);
        }
        CloseHandle(in_);
        CloseHandle(out_);
    }

    void start(const char* name, const wchar_t* env_audio = L"off") {
        SetEnvironmentVariableW(L"ZENFOLD_AUDIO", env_audio);
        std::wstring cmd = program_path(name);
        STARTUPINFOW si{};
        si.cb = sizeof si;
        ASSERT_TRUE(CreateProcessW(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                   nullptr, &si, &pi_))
            << "cannot start " << name;
    }

    // The screen once `text` is on it, waiting up to five seconds.
    Screen wait_for(const std::wstring& text) {
        for (auto until = std::chrono::steady_clock::now() + 5s;
             std::chrono::steady_clock::now() < until; std::this_thread::sleep_for(20ms)) {
            Screen s = read_screen();
            if (s.find(text) >= 0) return s;
        }
        ADD_FAILURE() << "never shown: " << std::string(text.begin(), text.end());
        return read_screen();
    }

    void key(WORD vk, WORD scan, wchar_t ch, DWORD state = 0) {
        INPUT_RECORD r[2]{};
        for (int i = 0; i < 2; ++i) {
            r[i].EventType = KEY_EVENT;
            auto& k = r[i].Event.KeyEvent;
            k.bKeyDown = i == 0;
            k.wRepeatCount = 1;
            k.wVirtualKeyCode = vk;
            k.wVirtualScanCode = scan;
            k.uChar.UnicodeChar = ch;
            k.dwControlKeyState = state;
        }
        DWORD n = 0;
        ASSERT_TRUE(WriteConsoleInputW(in_, r, 2, &n));
    }

    void mouse(SHORT col, SHORT row, DWORD buttons) {
        INPUT_RECORD r{};
        r.EventType = MOUSE_EVENT;
        r.Event.MouseEvent.dwMousePosition = COORD{col, row};
        r.Event.MouseEvent.dwButtonState = buttons;
        DWORD n = 0;
        ASSERT_TRUE(WriteConsoleInputW(in_, &r, 1, &n));
    }

    DWORD exit_code(DWORD wait_ms = 5000) {
        if (WaitForSingleObject(pi_.hProcess, wait_ms) != WAIT_OBJECT_0) return 0xFFFFFFFF;
        DWORD code = 0;
        GetExitCodeProcess(pi_.hProcess, &code);
        return code;
    }

    // The user's buffer is active again, as it was, with its colours and
    // the input mode.
    void expect_console_given_back() {
        const Screen s = read_screen();
        ASSERT_GT(s.rows, 0);
        EXPECT_EQ(s.row(0).substr(0, 4), L"MARK");
        CONSOLE_SCREEN_BUFFER_INFOEX after{};
        after.cbSize = sizeof after;
        GetConsoleScreenBufferInfoEx(out_, &after);
        for (int i = 0; i < 16; ++i) EXPECT_EQ(after.ColorTable[i], before_.ColorTable[i]) << i;
        DWORD mode = 0;
        GetConsoleMode(in_, &mode);
        EXPECT_EQ(mode, in_mode_);
    }

    HANDLE out_ = INVALID_HANDLE_VALUE, in_ = INVALID_HANDLE_VALUE;
    DWORD in_mode_ = 0;
    CONSOLE_SCREEN_BUFFER_INFOEX before_{};
    PROCESS_INFORMATION pi_{};
};

bool console_is_small() {
    const Screen s = read_screen();
    return s.cols < 80 || s.rows < 25;
}

TEST_F(ConsoleHost, TheScreenKeysAndTheEnd) {
    if (console_is_small()) GTEST_SKIP() << "a console of 80 x 25 or more";
    start("zfkdemo.exe");
    Screen s = wait_for(L"Main Menu");
    ASSERT_EQ(s.cols, 80);
    // Cells and colours as the PC shows them: box lines, and the menu's
    // first choice in the bar's colours.
    const int info = s.find(L"General Information");
    const int windows = s.find(L"Windows");
    ASSERT_GE(info, 0);
    ASSERT_GT(windows, info);
    const int col = static_cast<int>(s.row(info).find(L"General"));
    EXPECT_NE(s.row(info - 1).find(L'\u2500'), std::wstring::npos) << "the box's top line";
    const WORD bar = s.attr(info, col), plain = s.attr(windows, col + 2);
    EXPECT_NE(bar, plain);
    EXPECT_EQ(bar & 0xFF, bar) << "no console-only attribute bits";
    // The program's buffer has the PC's colours: brown, not dark yellow.
    {
        const HANDLE out = open_console(L"CONOUT$");
        CONSOLE_SCREEN_BUFFER_INFOEX info{};
        info.cbSize = sizeof info;
        ASSERT_TRUE(GetConsoleScreenBufferInfoEx(out, &info));
        CloseHandle(out);
        // wine's console on a terminal keeps no colour table: all black.
        if (info.ColorTable[15] != 0) {
            EXPECT_EQ(info.ColorTable[6], COLORREF{0x0055AA});
            EXPECT_EQ(info.ColorTable[9], COLORREF{0xFF5555});
        }
    }

    // Down moves the bar (once the menu reads keys: the demo empties the
    // keyboard's buffer as it starts).
    std::this_thread::sleep_for(500ms);
    key(VK_DOWN, 0x50, 0, ENHANCED_KEY);
    for (auto until = std::chrono::steady_clock::now() + 5s;
         std::chrono::steady_clock::now() < until && read_screen().attr(windows, col + 2) != bar;)
        std::this_thread::sleep_for(20ms);
    s = read_screen();
    EXPECT_EQ(s.attr(windows, col + 2), bar);
    EXPECT_EQ(s.attr(info, col), plain);

    key(VK_ESCAPE, 0x01, 27);
    EXPECT_EQ(exit_code(), 0u);
    expect_console_given_back();
}

// Mouse records reach the program through the mouse driver, on the
// screen's cells, as presses and releases.
TEST_F(ConsoleHost, TheMouse) {
    if (console_is_small()) GTEST_SKIP() << "a console of 80 x 25 or more";
    start("mouse_probe.exe");
    wait_for(L"mouse yes");
    std::this_thread::sleep_for(300ms);
    const Screen s = read_screen();
    // The screen's place in the window: the probe's first row starts it.
    const int top = s.find(L"mouse yes");
    const int left = static_cast<int>(s.row(top).find(L"mouse yes"));
    mouse(static_cast<SHORT>(left + 12), static_cast<SHORT>(top + 5), FROM_LEFT_1ST_BUTTON_PRESSED);
    wait_for(L"at 96,40 buttons 1.");
    mouse(static_cast<SHORT>(left + 79), static_cast<SHORT>(top + 24), RIGHTMOST_BUTTON_PRESSED);
    wait_for(L"at 632,192 buttons 2.");
    mouse(static_cast<SHORT>(left + 3), static_cast<SHORT>(top), 0);
    wait_for(L"at 24,0 buttons 0.");
    key(VK_ESCAPE, 0x01, 27);
    EXPECT_EQ(exit_code(), 0u);
    expect_console_given_back();
}

// A console smaller than the PC's screen shows what it needs instead;
// keys still reach the program.
TEST_F(ConsoleHost, ASmallConsoleShowsTheSizeNotice) {
    if (!console_is_small()) GTEST_SKIP() << "a console smaller than 80 x 25";
    start("zfkdemo.exe");
    const Screen s = wait_for(L"This one is 60 x 20. Please make it larger.");
    EXPECT_GE(s.find(L"needs a console of at least 80 x 25 characters."), 0);
    EXPECT_LT(s.find(L"Main Menu"), 0);
    std::this_thread::sleep_for(500ms);  // past the start, which empties the buffer
    key(VK_ESCAPE, 0x01, 27);
    EXPECT_EQ(exit_code(), 0u);
    expect_console_given_back();
}

}  // namespace
