#include "pc/terminal/styled_text.h"

#include <climits>
#include <cwchar>

#include "pc/machine/screen_picture.h"
#include "pc/terminal/terminfo_caps.h"

namespace pc::term {
namespace {

// Terminal colour numbers (red 1, blue 4) to the PC's (blue 1, red 4).
constexpr int kSwap[8] = {0, 4, 2, 6, 1, 5, 3, 7};
constexpr attr_t kStyle = A_REVERSE | A_UNDERLINE | A_BOLD | A_BLINK;

}  // namespace

StyledText::StyledText(bool exact)
    : exact_(exact),
      sgr0_(capability("sgr0")),
      smacs_(capability("smacs")),
      rmacs_(capability("rmacs")),
      rev_(capability("rev")),
      smul_(capability("smul")),
      bold_(capability("bold")),
      blink_(capability("blink")),
      setaf_(capability("setaf")),
      setab_(capability("setab")) {}

std::string StyledText::colours(short fg, short bg) const {
    if (exact_) {
        // One sequence for both: a colour in 24 bits is long enough.
        std::string s = "\033[";
        for (const bool back : {false, true}) {
            const short n = back ? bg : fg;
            if (n < 0) continue;
            const std::uint32_t rgb = palette_rgb(kSwap[n & 7] + (n & 8));
            if (s.size() > 2) s += ';';
            s += std::string(back ? "48" : "38") + ";2;" + std::to_string(rgb >> 16) + ";" +
                 std::to_string(rgb >> 8 & 0xFF) + ";" + std::to_string(rgb & 0xFF);
        }
        return s + "m";
    }
    std::string s;
    if (fg >= 0 && !setaf_.empty())
        s += strip_padding(tparm(const_cast<char*>(setaf_.c_str()), fg));
    if (bg >= 0 && !setab_.empty())
        s += strip_padding(tparm(const_cast<char*>(setab_.c_str()), bg));
    return s;
}

void StyledText::add(std::string& out, const cchar_t& cell) {
    wchar_t wc[CCHARW_MAX + 1] = {};
    attr_t a = 0;
    short pair = 0;
    getcchar(&cell, wc, &a, &pair, nullptr);
    short fg = -1, bg = -1;
    if (pair > 0) pair_content(pair, &fg, &bg);
    const attr_t style = a & kStyle;
    // Back to the terminal's own colours needs a reset; to a colour does not.
    if (!known_ || style != attrs_ || (fg < 0 && fg_ >= 0)) {
        if (alt_) out += rmacs_, alt_ = false;
        out += sgr0_;
        if (style & A_REVERSE) out += rev_;
        if (style & A_UNDERLINE) out += smul_;
        if (style & A_BOLD) out += bold_;
        if (style & A_BLINK) out += blink_;
        attrs_ = style, fg_ = bg_ = -1, known_ = true;
    }
    const short new_fg = fg >= 0 && fg != fg_ ? fg : -1, new_bg = bg >= 0 && bg != bg_ ? bg : -1;
    if (new_fg >= 0 || new_bg >= 0) out += colours(new_fg, new_bg);
    if (fg >= 0) fg_ = fg, bg_ = bg;
    const bool acs = (a & A_ALTCHARSET) && !smacs_.empty();
    if (acs != alt_) out += acs ? smacs_ : rmacs_, alt_ = acs;
    if (acs) {
        out += static_cast<char>(wc[0]);
        return;
    }
    char mb[MB_LEN_MAX];
    std::mbstate_t st{};
    const std::size_t n = std::wcrtomb(mb, wc[0], &st);
    if (n == static_cast<std::size_t>(-1))
        out += '?';
    else
        out.append(mb, n);
}

void StyledText::end(std::string& out) {
    if (alt_) out += rmacs_, alt_ = false;
    out += sgr0_;
    attrs_ = 0, fg_ = bg_ = -1, known_ = true;
}

}  // namespace pc::term
