// The PC keyboard's codes as console input gives them: an ordinary key as
// its character code, an extended key as 0 followed by its scan code. The
// terminal host's key decoder produces them and the library reads them.
#pragma once

namespace pc {

// Ordinary keys.
namespace key {
inline constexpr int kExtended = 0;  // comes first, then the scan code
inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kEsc = 27;
inline constexpr int kSpace = 32;
}  // namespace key

// Scan codes of extended keys.
namespace scan {
inline constexpr int kCtrlAt = 3;  // Ctrl-@, whose character code would be 0
inline constexpr int kShiftTab = 15;
// Alt with a letter: the keys' places on the keyboard, row by row from
// Alt-Q (16) to Alt-P, Alt-A (30) to Alt-L and Alt-Z (44) to Alt-M.
inline constexpr int kAltQ = 16, kAltE = 18, kAltD = 32, kAltH = 35, kAltX = 45;
inline constexpr int kF1 = 59;  // F1 to F10 are 59 to 68
inline constexpr int kF10 = 68;
inline constexpr int kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75, kRight = 77, kEnd = 79,
                     kDown = 80, kPgDn = 81, kIns = 82, kDel = 83;
// Alt with the top row: Alt-1 to Alt-9, Alt-0, Alt-minus and Alt-equals.
inline constexpr int kAlt1 = 120, kAlt0 = 129, kAltMinus = 130, kAltEquals = 131;

// The scan code of function key n, 1 to 10.
constexpr int function_key(int n) {
    return kF1 + n - 1;
}
}  // namespace scan

}  // namespace pc
