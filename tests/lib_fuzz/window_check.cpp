/*
 * Compares the library's window table and the screen with what the session recorded, and stops
 * through fail at the first difference. check_table settles which slots are in use, then walks the
 * stack and tests the rectangles. The two screen checks go cell by cell against the background,
 * which must have been filled before the first call. check_outside leaves out the cells under open
 * windows, so it relies on the table's rectangles being right.
 */
#include "window_check.h"

#include <algorithm>
#include <string>
#include <vector>

#include "screen/wintable.h"
#include "zenfold/pc/headless.h"

namespace lib_fuzz {
namespace {

using zf::scr::table;

std::string cell_at(int i) {
    return "(" + std::to_string(i / pc::kScreenColumns) + "," +
           std::to_string(i % pc::kScreenColumns) + ")";
}

bool inside_a_window(int row, int col, const std::vector<int>& open) {
    return std::any_of(open.begin(), open.end(), [&](int w) {
        const zf::scr::WindowSlot& s = table.slot[w];
        return row >= s.top && row <= s.bottom && col >= s.left && col <= s.right;
    });
}

}  // namespace

void check_table(const Session& s) {
    const std::vector<int> open = open_handles();
    if (static_cast<int>(open.size()) != table.open)
        fail(s, "the table counts " + std::to_string(table.open) + " windows and has " +
                    std::to_string(open.size()) + " slots in use");
    // The session lists handles in opening order and open_handles in slot order, so a copy is
    // sorted before the two are compared.
    std::vector<int> known = s.windows;
    std::sort(known.begin(), known.end());
    if (known != open) fail(s, "the open slots are not the handles the calls opened");

    // From the top down through `below`, each open window once, each link
    // answered by the window beneath.
    std::vector<int> seen;
    int above = -1;
    for (int k = table.top; k != -1; k = table.slot[k].below) {
        // The range test has to come first, because the later terms index the table with k.
        // Finding k in seen catches a ring, such as 3 to 5 and back to 3, which would otherwise
        // never end.
        if (k < 0 || k >= zf::scr::kSlots || table.slot[k].inuse != 1 ||
            std::count(seen.begin(), seen.end(), k) || table.slot[k].above != above)
            fail(s, "the stack is broken at window " + std::to_string(k));
        seen.push_back(k);
        above = k;
    }
    // A chain can be whole and still miss a window that was never linked in; comparing the sizes
    // catches that.
    if (seen.size() != open.size()) fail(s, "the stack does not hold every open window");
    for (const int w : open) {
        const zf::scr::WindowSlot& x = table.slot[w];
        if (x.top < 0 || x.left < 0 || x.bottom > pc::kLastRow || x.right > pc::kLastColumn ||
            x.top > x.bottom || x.left > x.right || x.save == nullptr)
            fail(s, "window " + std::to_string(w) + " is not a rectangle on the screen");
    }
}

void check_outside(const Session& s) {
    const std::vector<unsigned char> now = pc::headless().vram();
    const std::vector<int> open = open_handles();
    for (int i = 0; i < pc::kScreenRows * pc::kScreenColumns; ++i) {
        if (inside_a_window(i / pc::kScreenColumns, i % pc::kScreenColumns, open)) continue;
        if (now[2 * i] != s.background[2 * i] || now[2 * i + 1] != s.background[2 * i + 1])
            fail(s, "the screen outside the windows changed at " + cell_at(i));
    }
}

void check_first_screen(const Session& s) {
    const std::vector<unsigned char> now = pc::headless().vram();
    for (int i = 0; i < pc::kScreenRows * pc::kScreenColumns; ++i)
        if (now[2 * i] != s.background[2 * i] || now[2 * i + 1] != s.background[2 * i + 1])
            fail(s, "closing every window left " + cell_at(i) + " changed");
}

}  // namespace lib_fuzz
