// The PC's text screen as the library and the machine both see it: 80
// columns by 25 rows, each cell two bytes (character, attribute) in video
// memory, rows one after another.
#pragma once

namespace pc {

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;
inline constexpr int kLastColumn = kScreenColumns - 1;
inline constexpr int kLastRow = kScreenRows - 1;
inline constexpr int kRowBytes = kScreenColumns * 2;          // 160
inline constexpr int kScreenBytes = kScreenRows * kRowBytes;  // 4000

// A cursor row below the screen: the cursor put there is not shown, which
// is how the library hides it while it draws menus, lists and labels.
inline constexpr int kCursorParkRow = 30;

}  // namespace pc
