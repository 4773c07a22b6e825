// The Windows console the program runs in: its own screen buffer while the
// program runs (the user's comes back at the end, with its mode, size and
// colours), the PC's screen drawn into it, key records read from it.
#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "pc/machine/host.h"
#include "pc/machine/screen_picture.h"

namespace pc::win {

class Console {
public:
    // nullptr, with one line saying why, when there is no console to use.
    static std::unique_ptr<Console> open(std::string* error);
    ~Console();  // gives the console back
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    // Draws what changed since the last picture, centred in the window, or
    // the size notice while the window is smaller than the screen.
    void present(const ScreenPicture& p);
    // Reads the waiting input records, waiting up to timeout_ms for one,
    // into the key queue.
    void read_input(int timeout_ms);
    bool key_ready() const { return !keys_.empty(); }
    int pop_key();
    // Mouse events read, oldest first, on the screen's cells; only the
    // latest are kept while the program does not look.
    bool mouse_ready() const { return !mouse_.empty(); }
    bool take_mouse(MouseEvent& e);
    void beep();
    // Gives the user's screen buffer and input mode back for a command the
    // program runs; resume() takes them again and draws the whole screen
    // at the window's size then.
    void suspend();
    void resume();
    // Gives the console back now (also done by the destructor); safe to
    // call again.
    void close();

private:
    Console() = default;
    struct Saved;
    void on_resize();
    void show_notice();
    void* in_ = nullptr;      // CONIN$
    void* out_ = nullptr;     // CONOUT$, the user's buffer
    void* screen_ = nullptr;  // ours
    std::unique_ptr<Saved> saved_;
    std::deque<int> keys_;
    std::deque<MouseEvent> mouse_;
    int cols_ = 0, rows_ = 0;  // the window's size
    int top_ = 0, left_ = 0;
    bool small_ = false;
    bool valid_ = false;  // what is shown matches `shown_`
    std::uint8_t shown_[25 * 80 * 2]{};
    int shown_mode_ = -1;
    bool shown_blink_ = true;
};

}  // namespace pc::win
