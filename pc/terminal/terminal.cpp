/*
 * Runs a curses session that mirrors PC text frames on a terminal and turns terminal input into
 * queued PC keys. Opening settles the palette, a glyph for each PC character code and the bytes
 * that undo the session. A frame passes two comparisons: rows equal to those last drawn are
 * skipped here, and curses sends what differs in the rest. Input runs from curses through the key
 * decoder, whose pump() also tells of a resize; a terminal that becomes too small shows a notice
 * until it grows again.
 */
#include "pc/terminal/terminal.h"

#include <curses.h>
#include <langinfo.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <deque>

#include "pc/cp437.h"
#include "pc/terminal/key_decoder.h"
#include "pc/terminal/signals.h"

// <term.h> defines its capabilities as macros with short names.
#undef lines
#undef columns

namespace pc::term {
namespace {

constexpr int kRows = 25, kCols = 80;

// PC colour numbers (blue is 1, red 4) to the terminal's (red 1, blue 4).
constexpr short kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// The lines of the box characters B3h-DAh: up, down, left, right; 1
// single, 2 double. A terminal without Unicode draws them from its
// line-drawing set, where single lines stand in for double ones (its
// double lines, where curses has them at all, fall back to ASCII).
constexpr std::uint8_t kBox[40][4] = {
    {1, 1, 0, 0}, {1, 1, 1, 0}, {1, 1, 2, 0}, {2, 2, 1, 0}, {0, 2, 1, 0}, {0, 1, 2, 0},
    {2, 2, 2, 0}, {2, 2, 0, 0}, {0, 2, 2, 0}, {2, 0, 2, 0}, {2, 0, 1, 0}, {1, 0, 2, 0},
    {0, 1, 1, 0}, {1, 0, 0, 1}, {1, 0, 1, 1}, {0, 1, 1, 1}, {1, 1, 0, 1}, {0, 0, 1, 1},
    {1, 1, 1, 1}, {1, 1, 0, 2}, {2, 2, 0, 1}, {2, 0, 0, 2}, {0, 2, 0, 2}, {2, 0, 2, 2},
    {0, 2, 2, 2}, {2, 2, 0, 2}, {0, 0, 2, 2}, {2, 2, 2, 2}, {1, 0, 2, 2}, {2, 0, 1, 1},
    {0, 1, 2, 2}, {0, 2, 1, 1}, {2, 0, 0, 1}, {1, 0, 0, 2}, {0, 1, 0, 2}, {0, 2, 0, 1},
    {2, 2, 1, 1}, {1, 1, 2, 2}, {1, 0, 1, 0}, {0, 1, 0, 1},
};

// Folds the four arms into one key (up 8, down 4, left 2, right 1), whether single or double. Code
// B8h has {0, 1, 2, 0}, so its key is 0110, the upper right corner; crossings with four arms reach
// the default.
const cchar_t* line_drawing(const std::uint8_t* l) {
    const int key = (l[0] ? 8 : 0) | (l[1] ? 4 : 0) | (l[2] ? 2 : 0) | (l[3] ? 1 : 0);
    switch (key) {
        case 0b1100:
            return WACS_VLINE;
        case 0b0011:
            return WACS_HLINE;
        case 0b0101:
            return WACS_ULCORNER;
        case 0b0110:
            return WACS_URCORNER;
        case 0b1001:
            return WACS_LLCORNER;
        case 0b1010:
            return WACS_LRCORNER;
        case 0b1101:
            return WACS_LTEE;
        case 0b1110:
            return WACS_RTEE;
        case 0b0111:
            return WACS_TTEE;
        case 0b1011:
            return WACS_BTEE;
        default:
            return WACS_PLUS;
    }
}

// Other codes the line-drawing set has something close to.
const cchar_t* line_drawing_other(unsigned code) {
    switch (code) {
        case 4:
            return WACS_DIAMOND;
        case 7:
        case 249:
        case 250:
            return WACS_BULLET;
        case 16:
        case 26:
            return WACS_RARROW;
        case 17:
        case 27:
            return WACS_LARROW;
        case 24:
        case 30:
            return WACS_UARROW;
        case 25:
        case 31:
            return WACS_DARROW;
        case 156:
            return WACS_STERLING;
        case 176:
            return WACS_BOARD;
        case 177:
        case 178:
            return WACS_CKBOARD;
        case 219:
        case 220:
        case 221:
        case 222:
        case 223:
        case 254:
            return WACS_BLOCK;
        case 227:
            return WACS_PI;
        case 241:
            return WACS_PLMINUS;
        case 242:
            return WACS_GEQUAL;
        case 243:
            return WACS_LEQUAL;
        case 248:
            return WACS_DEGREE;
        default:
            return nullptr;
    }
}

// Worked out once per character code; render() adds the colours and attributes of each cell.
struct Glyph {
    wchar_t wc = L' ';
    attr_t attrs = A_NORMAL;  // A_ALTCHARSET for the line-drawing set
};

// Drops terminfo's padding marks, such as $<5>, which tputs() would interpret but a plain write()
// would show as text. The inner loop stops on the '>' and the outer one steps over it.
std::string strip_padding(const char* s) {
    std::string out;
    for (; *s; ++s) {
        if (s[0] == '$' && s[1] == '<') {
            while (*s && *s != '>') ++s;
            // An unclosed mark ends at the terminator, which the loop's own step would otherwise
            // pass.
            if (!*s) break;
            continue;
        }
        out.push_back(*s);
    }
    return out;
}

// The named terminfo string of the selected terminal, without padding. tigetstr() gives nullptr
// for an absent capability and -1 for a name that is no string; both come back empty, so results
// can simply be joined.
std::string capability(const char* name) {
    char* v = tigetstr(const_cast<char*>(name));
    if (!v || v == reinterpret_cast<char*>(-1)) return {};
    return strip_padding(v);
}

// Wraps `text` into lines of at most `width` columns.
std::vector<std::string> wrap(const std::string& text, int width) {
    std::vector<std::string> out;
    std::string line;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t j = text.find(' ', i);
        if (j == std::string::npos) j = text.size();
        std::string word = text.substr(i, j - i);
        i = j + 1;
        // The 1 is the joining space: at width 10, "a" and "terminal" make exactly 10 and stay
        // together.
        if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
            out.push_back(line);
            line.clear();
        }
        if (!line.empty()) line += ' ';
        line += word;
        // Cuts a word longer than a whole line. Without the width > 0 test, a zero width would
        // erase nothing and loop forever.
        while (static_cast<int>(line.size()) > width && width > 0) {
            out.push_back(line.substr(0, width));
            line.erase(0, width);
        }
    }
    if (!line.empty()) out.push_back(line);
    return out;
}

}  // namespace

// The session's state. It is itself the EventSource that the decoder pulls from, through next().
struct Terminal::Impl : EventSource {
    SCREEN* sp = nullptr;
    FILE* out = nullptr;
    FILE* in = nullptr;
    int out_fd = -1;
    Palette palette = Palette::mono;
    bool utf8 = false;
    std::array<Glyph, 256> glyphs{};
    std::array<short, 512> pairs{};  // (fg 0-15, bg 0-15, mono) -> pair
    // Starts at 1 because pair 0 is curses' default, which lets 0 in `pairs` mean that none is
    // assigned.
    short next_pair = 1;
    short plain = 0;                 // 07h's pair
    const Frame* drawing = nullptr;  // while present() renders
    bool shape_caps = false;

    // What the terminal shows.
    bool valid = false;
    // The frame last drawn, 25 x 80 cells of code and attribute; it counts only while `valid` is
    // true.
    std::array<std::uint8_t, 4000> shown{};
    int shown_mode = -1;
    bool shown_blink = true;
    int cursor_vis = -1;  // curs_set value in force, -1 unknown
    int cursor_shape = -1;
    int cursor_row = -1, cursor_col = -1;

    // While set, present() draws nothing and leaves the notice alone.
    bool small = false;
    KeyDecoder decoder;
    std::deque<int> keys;

    // Curses works on one current screen through globals such as stdscr, LINES and COLS, so this
    // must come before any use of them when several sessions exist.
    void select() const { set_term(sp); }

    // Waits for one curses event; a negative timeout waits without limit. False means that nothing
    // came. A key without a name here still returns true, as Named::unknown.
    bool next(Event& e, int timeout_ms) override {
        wtimeout(stdscr, timeout_ms);
        wint_t wc = 0;
        const int r = wget_wch(stdscr, &wc);
        if (r == ERR) return false;
        e = Event{};
        if (r == OK) {
            e.ch = static_cast<char32_t>(wc);
            return true;
        }
        switch (wc) {
            case KEY_UP:
                e.named = Named::up;
                break;
            case KEY_DOWN:
                e.named = Named::down;
                break;
            case KEY_LEFT:
                e.named = Named::left;
                break;
            case KEY_RIGHT:
                e.named = Named::right;
                break;
            case KEY_HOME:
            // A1, A3, C1 and C3 are the corners of the numeric keypad and count as Home, Page Up,
            // End and Page Down.
            case KEY_A1:
                e.named = Named::home;
                break;
            case KEY_END:
            case KEY_C1:
                e.named = Named::end;
                break;
            case KEY_PPAGE:
            case KEY_A3:
                e.named = Named::page_up;
                break;
            case KEY_NPAGE:
            case KEY_C3:
                e.named = Named::page_down;
                break;
            case KEY_IC:
                e.named = Named::insert;
                break;
            case KEY_DC:
                e.named = Named::del;
                break;
            case KEY_ENTER:
                e.named = Named::enter;
                break;
            case KEY_BACKSPACE:
                e.named = Named::backspace;
                break;
            case KEY_BTAB:
                e.named = Named::shift_tab;
                break;
            case KEY_RESIZE:
                e.named = Named::resize;
                break;
            default:
                // Relies on f1 to f10 being consecutive in Named: KEY_F(3) becomes f1 + 2.
                if (wc >= KEY_F(1) && wc <= KEY_F(10))
                    e.named = static_cast<Named>(static_cast<int>(Named::f1) + (wc - KEY_F(1)));
                else
                    e.named = Named::unknown;
        }
        return true;
    }

    // Fills the table once per session. It needs `utf8` decided and the curses screen started,
    // since the line-drawing cells come from curses.
    void build_glyphs() {
        for (unsigned code = 0; code < 256; ++code) {
            Glyph& g = glyphs[code];
            const char32_t u = cp437_to_unicode(static_cast<unsigned char>(code));
            if (code >= 32 && code < 127) {
                g.wc = static_cast<wchar_t>(code);
                continue;
            }
            if (utf8) {
                g.wc = u == 0 || u == 0xA0 ? L' ' : static_cast<wchar_t>(u);
                // A character of any other width would shift the rest of its row.
                if (wcwidth(g.wc) != 1) g.wc = L'?';
                continue;
            }
            // 179 to 218 is B3h-DAh, the 40 rows of kBox.
            const cchar_t* acs = code >= 179 && code <= 218 ? line_drawing(kBox[code - 179])
                                                            : line_drawing_other(code);
            if (code == 0 || code == 255) {
                g.wc = L' ';
            } else if (acs) {
                // Takes the curses cell apart to keep its character and line-drawing flag;
                // render() supplies the rest.
                wchar_t wch[CCHARW_MAX + 1] = {};
                attr_t a = 0;
                short p = 0;
                getcchar(acs, wch, &a, &p, nullptr);
                g.wc = wch[0];
                g.attrs = a & A_ALTCHARSET;
            } else {
                char mb[MB_LEN_MAX];
                std::mbstate_t st{};
                // Asks whether the locale can encode the character at all; if not, it is shown as
                // a question mark.
                const bool ok =
                    std::wcrtomb(mb, static_cast<wchar_t>(u), &st) != static_cast<size_t>(-1);
                g.wc = ok && wcwidth(static_cast<wchar_t>(u)) == 1 ? static_cast<wchar_t>(u) : L'?';
            }
        }
    }

    // Finds or makes the curses pair for two PC colours. Once the pairs run out it redefines an
    // old one, which needs `drawing` to tell which are still wanted.
    short pair(int fg, int bg) {
        const int key = fg * 16 + bg;
        if (pairs[key]) return pairs[key];
        short p = 0;
        if (next_pair < COLOR_PAIRS && next_pair < SHRT_MAX) {
            p = next_pair++;
        } else {
            // All taken (a terminal may have fewer pairs than the PC has
            // combinations): take one that the frame being drawn does not use.
            if (!drawing) return plain;
            std::array<bool, 256> used{};
            // Redefining a pair can recolour the cells already drawn with it, so the whole frame's
            // colours are marked, including rows that present() skips.
            for (int i = 0; i < kRows * kCols; ++i) used[pair_key(drawing->vram[2 * i + 1])] = true;
            int victim = -1;
            for (int k = 0; k < 256 && victim < 0; ++k)
                if (pairs[k] && !used[k] && pairs[k] != plain) victim = k;
            // With each candidate in use, the text stays readable in light grey on black.
            if (victim < 0) return plain;
            p = pairs[victim];
            // The old colours lose their claim, so asking for them again assigns a pair anew.
            pairs[victim] = 0;
        }
        // Bit 3 is brightness and passes through: PC colour 9, bright blue, becomes 4 + 8 = 12.
        init_pair(p, static_cast<short>(kAnsi[fg & 7] + (fg & 8)),
                  static_cast<short>(kAnsi[bg & 7] + (bg & 8)));
        return pairs[key] = p;
    }

    // The colours an attribute needs, as fg * 16 + bg.
    int pair_key(std::uint8_t attr) const {
        // Bit 7 of the attribute means blinking, or a bright background when the frame has
        // blinking off. Then 9Fh is 15 on 9, key 249; with eight colours it is 7 on 1, key 113.
        // `drawing` must be set.
        int fg = attr & 15, bg = (attr >> 4) & 7;
        if ((attr & 0x80) && !drawing->blink) bg |= 8;
        if (palette == Palette::colour8) fg &= 7, bg &= 7;
        return fg * 16 + bg;
    }

    void render(std::uint8_t code, std::uint8_t attr, const Frame& f, cchar_t* cell) {
        const Glyph& g = glyphs[code];
        wchar_t wc[2] = {g.wc, 0};
        attr_t a = g.attrs;
        short p = 0;
        // Mode 7 frames take this path on colour terminals too, and leave the pair at 0.
        const bool mono = f.mode == 7 || palette == Palette::mono;
        if (mono) {
            int fg = attr & 7, bg = (attr >> 4) & 7;
            // Reduces colours to normal, reverse or invisible: 1Fh becomes 7 on 0 and stays bold
            // through bit 3, 70h stays reverse. Blue text becomes 7, so that it is not taken for
            // mode 7's underline.
            if (f.mode != 7) {
                // A colour screen on a display without colours: as monoattr.
                if (fg == 7)
                    bg = 0;
                else if (fg == 0 && bg == 0) {
                } else if (fg == 0 || bg == 7)
                    fg = 0, bg = 7;
                else
                    fg = 7, bg = 0;
            }
            // Attributes are dropped as well, since reverse or underline would make the blank
            // visible.
            if (fg == 0 && bg == 0) {
                wc[0] = L' ';  // invisible
                a = A_NORMAL;
            } else {
                if (fg == 0 && bg == 7)
                    a |= A_REVERSE;
                else if (fg == 1)
                    a |= A_UNDERLINE;
                if (attr & 0x08) a |= A_BOLD;
                if ((attr & 0x80) && f.blink) a |= A_BLINK;
            }
        } else {
            if ((attr & 0x80) && f.blink) a |= A_BLINK;
            // pair_key() has removed the brightness bit here, so bold stands in for it.
            if (palette == Palette::colour8 && (attr & 0x08)) a |= A_BOLD;
            const int key = pair_key(attr);
            p = pair(key / 16, key % 16);
        }
        setcchar(cell, wc, a, p, nullptr);
    }

    // Draws the notice over a cleared screen and sends it at once. Callers must have selected the
    // session.
    void show_notice() {
        werase(stdscr);
        char size[64];
        std::snprintf(size, sizeof size, "This one is %d x %d.", COLS, LINES);
        std::vector<std::string> text;
        for (const std::string& para :
             {std::string("This program needs a terminal of at least 80 x 25 characters."),
              std::string(size) + " Please make it larger."}) {
            for (auto& l : wrap(para, COLS)) text.push_back(l);
        }
        // At 60 x 20 the text wraps to three lines and starts on row 8. Text taller than the
        // terminal starts at row 0 and loses its end.
        const int top = std::max(0, (LINES - static_cast<int>(text.size())) / 2);
        for (int i = 0; i < static_cast<int>(text.size()) && top + i < LINES; ++i) {
            const int col = std::max(0, (COLS - static_cast<int>(text[i].size())) / 2);
            mvwaddnstr(stdscr, top + i, col, text[i].c_str(), COLS - col);
        }
        if (cursor_vis != 0) curs_set(0);
        cursor_vis = 0;
        leaveok(stdscr, TRUE);
        wnoutrefresh(stdscr);
        doupdate();
    }

    void on_resize() {
        // Kept so that the notice is wiped on the way back: it may reach beyond the 80 columns
        // that present() rewrites.
        const bool was_small = small;
        small = LINES < kRows || COLS < kCols;
        if (small) return show_notice();
        // The terminal may have reflowed or cleared what it showed.
        if (was_small) werase(stdscr);
        // Both resets are needed: this makes curses repaint everything at its next refresh, and
        // `valid` makes present() render every row again.
        clearok(curscr, TRUE);
        valid = false;
        cursor_vis = -1;
    }
};

Terminal::Terminal(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Terminal::~Terminal() {
    close();
}

std::unique_ptr<Terminal> Terminal::open(const Options& opt, std::string* error) {
    const char* type = opt.type ? opt.type : std::getenv("TERM");
    if (!type || !*type) {
        *error = "TERM is not set, so the terminal cannot be used";
        return nullptr;
    }
    // Read before newterm() and cbreak() change the modes, since these are what the shell gets
    // back.
    termios shell{};
    const bool have_modes = tcgetattr(opt.in_fd, &shell) == 0;

    auto impl = std::make_unique<Impl>();
    // Duplicates, so that closing the streams leaves the caller's descriptors open.
    impl->out_fd = dup(opt.out_fd);
    const int in_fd = dup(opt.in_fd);
    impl->out = impl->out_fd >= 0 ? fdopen(impl->out_fd, "w") : nullptr;
    impl->in = in_fd >= 0 ? fdopen(in_fd, "r") : nullptr;
    if (impl->out && impl->in) impl->sp = newterm(const_cast<char*>(type), impl->out, impl->in);
    if (!impl->sp) {
        if (impl->out) fclose(impl->out);
        if (impl->in) fclose(impl->in);
        *error = std::string("unknown terminal type '") + type + "'";
        return nullptr;
    }
    impl->select();
    // Answers for the locale in force; open() does not set one itself.
    const char* cs = nl_langinfo(CODESET);
    impl->utf8 = cs && (std::strcmp(cs, "UTF-8") == 0 || std::strcmp(cs, "utf8") == 0);
    cbreak();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    // Curses waits this long after an Esc for the rest of a key's sequence.
    set_escdelay(KeyDecoder::kSequenceMs);
    if (!opt.no_color && has_colors() && start_color() == OK && COLORS >= 8) {
        use_default_colors();  // pair 0 is the terminal's own; ours are all explicit
        // Eight colours need at most 64 pairs, sixteen up to 256; a terminal with 256 colours but
        // 64 pairs therefore gets colour8.
        impl->palette = COLORS >= 16 && COLOR_PAIRS > 128 ? Palette::colour16 : Palette::colour8;
        // Taken first, while pairs are free, because pair() falls back on it.
        impl->plain = impl->pair(7, 0);
    }
    impl->build_glyphs();
    impl->shape_caps = !capability("Ss").empty();

    // Gathered now, as terminfo lookups are not for signal handlers. The order matters:
    // attributes, cursor and keypad are reset before the alternate screen is left.
    std::string restore = capability("sgr0") + capability("cnorm");
    if (impl->shape_caps) restore += capability("Se");
    restore += capability("rmkx") + capability("rmcup");
    arm_restore(impl->out_fd, have_modes ? &shell : nullptr, restore);

    // Too small is no failure: the session opens with the notice and waits for a resize.
    impl->small = LINES < kRows || COLS < kCols;
    if (impl->small) impl->show_notice();
    return std::unique_ptr<Terminal>(new Terminal(std::move(impl)));
}

void Terminal::close() {
    // Makes a second call do nothing, so the destructor may follow an explicit close().
    if (!impl_ || !impl_->sp) return;
    Impl& t = *impl_;
    t.select();
    // Only present() sets a shape, and it does so without curses' knowledge, so endwin() would not
    // undo it.
    if (t.shape_caps && t.cursor_shape >= 0) {
        const std::string se = capability("Se");
        if (write(t.out_fd, se.data(), se.size()) < 0) t.shape_caps = false;
    }
    endwin();
    // After endwin(), so a signal in between still restores the terminal, and before fclose(),
    // which closes the descriptor the handler writes to.
    disarm_restore();
    delscreen(t.sp);
    t.sp = nullptr;
    fclose(t.out);
    fclose(t.in);
}

Palette Terminal::palette() const {
    return impl_->palette;
}
int Terminal::rows() const {
    return (impl_->select(), LINES);
}
int Terminal::cols() const {
    return (impl_->select(), COLS);
}
bool Terminal::too_small() const {
    return impl_->small;
}

void Terminal::invalidate() {
    impl_->valid = false;
    // Unknown, so that the next frame sets the cursor's visibility again.
    impl_->cursor_vis = -1;
}

bool Terminal::present(const Frame& f) {
    Impl& t = *impl_;
    if (!t.sp || t.small) return false;
    t.select();
    // The same bytes look different in another mode or with blinking switched, so comparing rows
    // would miss the change.
    if (f.mode != t.shown_mode || f.blink != t.shown_blink) t.valid = false;

    bool changed = false;
    // Lets pair() and pair_key() see the frame; cleared after the loop because the frame belongs
    // to the caller.
    t.drawing = &f;
    cchar_t row[kCols];
    for (int r = 0; r < kRows; ++r) {
        const std::uint8_t* src = f.vram + r * kCols * 2;
        std::uint8_t* was = t.shown.data() + r * kCols * 2;
        if (t.valid && std::memcmp(src, was, kCols * 2) == 0) continue;
        for (int c = 0; c < kCols; ++c) t.render(src[2 * c], src[2 * c + 1], f, &row[c]);
        mvwadd_wchnstr(stdscr, r, 0, row, kCols);
        std::memcpy(was, src, kCols * 2);
        changed = true;
    }
    t.drawing = nullptr;
    t.valid = true;
    t.shown_mode = f.mode;
    t.shown_blink = f.blink;

    // Bit 5 of the start line switches the cursor off; a position outside the screen hides it as
    // well.
    const bool visible = !f.cursor_hidden && !(f.cursor_start & 0x20) && f.cursor_row >= 0 &&
                         f.cursor_row < kRows && f.cursor_col >= 0 && f.cursor_col < kCols;
    // A cursor of at least half the cell's scan lines (8 in colour, 14 in
    // mode 7) is a block; a start line past the end counts as one too.
    const int height = f.mode == 7 ? 14 : 8;
    const int start = f.cursor_start & 0x1F, end = f.cursor_end & 0x1F;
    const bool block = start > end || (end - start + 1) * 2 >= height;
    // Without shape control, curses' "very visible" cursor, 2, stands for the block.
    const int vis = !visible ? 0 : (block && !t.shape_caps) ? 2 : 1;
    const int shape = block ? 1 : 3;  // blinking block, blinking underline

    const bool moved = visible && (f.cursor_row != t.cursor_row || f.cursor_col != t.cursor_col);
    if (!changed && vis == t.cursor_vis && !moved && (!visible || shape == t.cursor_shape))
        return false;

    // Hidden before the update and shown only after it, so the cursor is not seen at places it
    // passes through.
    if (vis == 0 && t.cursor_vis != 0) curs_set(0);
    if (visible) {
        leaveok(stdscr, FALSE);
        wmove(stdscr, f.cursor_row, f.cursor_col);
        t.cursor_row = f.cursor_row, t.cursor_col = f.cursor_col;
        if (t.shape_caps && shape != t.cursor_shape) {
            // Straight to the terminal: curses has sent all it had.
            const std::string ss =
                strip_padding(tparm(const_cast<char*>(capability("Ss").c_str()), shape));
            // If the write fails, shapes are given up and later frames use curs_set() alone.
            if (write(t.out_fd, ss.data(), ss.size()) < 0) t.shape_caps = false;
            t.cursor_shape = shape;
        }
    } else {
        leaveok(stdscr, TRUE);
    }
    wnoutrefresh(stdscr);
    doupdate();
    if (vis != 0 && vis != t.cursor_vis) curs_set(vis);
    t.cursor_vis = vis;
    return true;
}

// Adds what the decoder produces to `keys`; a resize is dealt with here, between frames. After
// close() it does nothing.
void Terminal::read_input(int timeout_ms) {
    Impl& t = *impl_;
    if (!t.sp) return;
    t.select();
    if (t.decoder.pump(t, timeout_ms, t.keys)) t.on_resize();
}

bool Terminal::key_ready() const {
    return !impl_->keys.empty();
}

// The queue must not be empty: check key_ready() first.
int Terminal::pop_key() {
    const int k = impl_->keys.front();
    impl_->keys.pop_front();
    return k;
}

// The key becomes the next one popped, so several must be put back last one first.
void Terminal::push_front(int key) {
    impl_->keys.push_front(key);
}

void Terminal::beep() {
    if (!impl_->sp) return;
    impl_->select();
    ::beep();
}

char Terminal::ask(const std::vector<std::string>& lines, std::string_view choices) {
    Impl& t = *impl_;
    t.select();
    const int n = static_cast<int>(lines.size());
    // The last row of the PC's screen, or of a shorter terminal. With 40 rows it is 24, and three
    // lines take rows 22 to 24.
    const int bottom = std::min(LINES, kRows) - 1;
    for (int i = 0; i < n; ++i) {
        const int r = std::max(0, bottom - n + 1 + i);
        wmove(stdscr, r, 0);
        wattrset(stdscr, t.palette == Palette::mono ? A_NORMAL : COLOR_PAIR(t.plain));
        wclrtoeol(stdscr);
        waddnstr(stdscr, lines[i].c_str(), COLS);
    }
    wattrset(stdscr, A_NORMAL);
    leaveok(stdscr, FALSE);
    wnoutrefresh(stdscr);
    doupdate();
    curs_set(1);
    // The prompt has changed the screen and the cursor behind present()'s records, so all of them
    // are voided.
    t.cursor_vis = -1;
    t.valid = false;  // the program's screen comes back with its next frame
    t.cursor_row = -1;

    // A queue of its own: keys already waiting in t.keys are not taken as answers, and other keys
    // typed at the prompt are dropped.
    std::deque<int> keys;
    for (;;) {
        keys.clear();
        if (t.decoder.pump(t, 500, keys)) t.on_resize();
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const int k = keys[i];
            if (k == 0) {
                ++i;  // an extended key is never an answer
                continue;
            }
            // Only the key is raised, 'y' (121) to 'Y' (89), so letters in `choices` must be
            // capitals.
            const char up = static_cast<char>(k >= 'a' && k <= 'z' ? k - 32 : k);
            if (up && choices.find(up) != std::string_view::npos) return up;
        }
    }
}

}  // namespace pc::term
