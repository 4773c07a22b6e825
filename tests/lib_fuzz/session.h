// What the fuzzer knows of one call sequence: the mode, the screen before
// the first call, the windows and menus it opened as the library reported
// them, and the calls made so far, for the report of a failed check.
#pragma once
#include <map>
#include <string>
#include <vector>

namespace lib_fuzz {

struct Session {
    // Window mode leaves out every routine that draws at the cursor or on
    // the screen outside windows, so that the screen outside all windows
    // must stay the background from the first call to the last.
    bool window_mode = false;
    // The heap may fail now and then (a call plans it), and a routine that
    // needs it must then leave the screen and the table as they were.
    bool heap_failures = false;
    std::vector<unsigned char> background;  // the 4000 bytes before the first call
    std::vector<int> windows;               // open handles, in the order they were opened
    std::map<int, int> menus;               // open menu -> the window pmopen opened for it
    std::vector<std::string> trace;         // one line a call
    bool cut_short = false;                 // a routine ran the key script dry

    void opened(int w);
    void closed(int w, int result);
    void closed_all() { windows.clear(); }
    bool is_open(int w) const;
};

// The open windows as the window table holds them.
std::vector<int> open_handles();

// Reports the check that failed and the calls that led there, and stops the
// fuzzer (as a crash, so that the input is kept).
[[noreturn]] void fail(const Session& s, const std::string& why);

}  // namespace lib_fuzz
