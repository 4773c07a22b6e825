// The listing window: a search's names in four columns of nine, a page at
// a time.
#include <cstdio>

#include "zenfold/dir.h"
#include "zenfold/pc/console.h"
#include "zenfold/pc/keys.h"
#include "zenfold/screen.h"

namespace zf {
namespace {

constexpr int kTop = 10, kLeft = 13, kBottom = 20, kRight = 67, kStyle = 1;
constexpr int kRows = 9, kColumns = 4, kColumnWidth = 13;
constexpr int kPage = kRows * kColumns;
// The 49 characters the top border has room for, and the NUL.
constexpr int kTitleBytes = 50;

}  // namespace

void wdir(const char* dir, const char* pattern) {
    const int w = wopen(kTop, kLeft, kBottom, kRight, kStyle);

    // A longer title is cut short: run on past the corner it would write
    // screen cells outside the window, which closing does not restore.
    char title[kTitleBytes];
    std::snprintf(title, sizeof title, "[ Dir: %s\\%s ]", dir, pattern);
    // So is a control code, which the title's vputs would send to DOS, the
    // cursor running on from wherever it took it; no DOS name holds one.
    for (char* c = title; *c != '\0'; ++c)
        if (static_cast<unsigned char>(*c) < 32 || *c == 127) *c = '?';
    wtitle(w, title, 1);
    wmessage(w, "[ Press a Key or ESC to Quit ]", 0);

    FindData block;
    if (dirfirst(dir, &block, pattern, 0) == 0) {
        int shown = 0;  // names on this page
        for (;;) {
            wgotoxy(w, shown % kRows, kColumnWidth * (shown / kRows));
            wputs(w, block.name());
            ++shown;
            // 18 ends the search; any other error ends it as well, where
            // going on would show the last name again and again.
            if (dirnext(dir, &block, pattern, 0) != 0) break;
            if (shown == kPage) {
                if (pc::getch() == pc::key::kEsc) {
                    wclose(w);
                    return;
                }
                wcls(w);
                shown = 0;
            }
        }
    }
    pc::getch();
    wclose(w);
}

}  // namespace zf
