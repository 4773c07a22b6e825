// A model-based test of the window stacking.
//
// From a screen filled with a known pattern, seeded random sequences of
// window operations run against the library and against a simple reference
// model: each open window keeps only its own picture (what its own outer
// rectangle shows when it is on top), and the expected screen is the
// background with every window's picture painted over it from the bottom of
// the stack to the top. After every operation the real screen must equal the
// model's; after wcloseall it must equal the original pattern byte for byte.
//
// Environment: ZENFOLD_MODEL_SEED=n runs that one seed only (to reproduce a
// failure); ZENFOLD_MODEL_SEEDS=n runs n seeds per case instead of the default.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>

#include "screen/boxes.h"
#include "screen_util.h"

namespace {

using namespace screentest;

int env_int(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

// The character tables and the monochrome mapping have tests of their
// own; the model takes them from the library and checks the stacking.
using zf::scr::box_chars;
using zf::scr::hline_chars;
using zf::scr::vline_chars;

// One window of the model: its rectangle, its settings and its own picture.
struct MWin {
    int top = 0, left = 0, bottom = 0, right = 0;
    int style = 0, b = 0;
    int textattr = 7, bordattr = 7;
    int row = 0, col = 0, scrtop = 0, scrbot = 0;
    std::vector<unsigned char> pic;  // rectangle image of its own picture

    int height() const { return bottom - top + 1; }
    int width() const { return right - left + 1; }
    int wrows() const { return bottom - top - 2 * b; }
    int wcols() const { return right - left - 2 * b; }
    void set(int r, int c, int ch, int at) {  // outer-rectangle coordinates
        pic[2 * (r * width() + c)] = static_cast<unsigned char>(ch);
        pic[2 * (r * width() + c) + 1] = static_cast<unsigned char>(at);
    }
    void frame() {
        const zf::scr::BoxChars x = box_chars(style);
        const int h = height(), w = width();
        for (int c = 1; c < w - 1; ++c)
            set(0, c, x.horizontal, bordattr), set(h - 1, c, x.horizontal, bordattr);
        for (int r = 1; r < h - 1; ++r)
            set(r, 0, x.vertical, bordattr), set(r, w - 1, x.vertical, bordattr);
        set(0, 0, x.top_left, bordattr);
        set(0, w - 1, x.top_right, bordattr);
        set(h - 1, 0, x.bottom_left, bordattr);
        set(h - 1, w - 1, x.bottom_right, bordattr);
    }
    void clamp() {
        row = std::min(row, wrows());
        col = std::min(col, wcols());
    }
    // Scrolls inner rows r0..r1 (kept inside the inner area) as the BIOS does.
    void scroll(int r0, int r1, int dir, int n, int at) {
        r0 = std::max(r0, 0);
        r1 = std::min(r1, wrows());
        if (r0 > r1) return;
        const int h = r1 - r0 + 1;
        n &= 0xFF;
        if (n == 0 || n >= h) n = h;
        auto line = [&](int r) { return pic.begin() + 2 * ((r + b) * width() + b); };
        const int bytes = 2 * (wcols() + 1);
        if (dir == 0)
            for (int r = r0; r + n <= r1; ++r) std::copy_n(line(r + n), bytes, line(r));
        else
            for (int r = r1; r - n >= r0; --r) std::copy_n(line(r - n), bytes, line(r));
        const int first = dir == 0 ? r1 - n + 1 : r0;
        for (int r = first; r < first + n; ++r)
            for (int c = 0; c <= wcols(); ++c) set(r + b, c + b, ' ', at);
    }
    void next_line() {
        if (row == scrbot)
            scroll(scrtop, scrbot, 0, 1, textattr);
        else
            ++row;
    }
    void puts(const std::string& s) {
        clamp();
        for (unsigned char ch : s) {
            switch (ch) {
                case 9:
                    col = col > wcols() - 8 ? 0 : col + 8;
                    clamp();
                    break;
                case 10:
                    col = 0;
                    next_line();
                    clamp();
                    break;
                case 12:
                    scroll(scrtop, scrbot, 0, 0, textattr);
                    row = scrtop, col = 0;
                    clamp();
                    break;
                case 13:
                    col = 0;
                    clamp();
                    break;
                default:
                    set(row + b, col + b, ch, textattr);
                    if (col == wcols()) {
                        col = 0;
                        next_line();
                        clamp();
                    } else {
                        ++col;
                    }
            }
        }
        clamp();
    }
};

class Model {
public:
    explicit Model(const Screen& background, bool mono) : background_(background), mono_(mono) {}

    Screen screen() const {
        Screen s = background_;
        for (int k : stack_) {
            const MWin& w = wins_.at(k);
            for (int r = 0; r < w.height(); ++r)
                std::copy_n(w.pic.begin() + 2 * r * w.width(), 2 * w.width(),
                            s.begin() + 2 * ((w.top + r) * 80 + w.left));
        }
        return s;
    }

    int map(int a) const {
        if (mono_) zf::monoattr(&a);
        return a;
    }

    std::vector<int> stack_;  // lowest first
    std::map<int, MWin> wins_;
    int deftext = 7, defbord = 7;

    void raise(int w) {
        stack_.erase(std::find(stack_.begin(), stack_.end(), w));
        stack_.push_back(w);
    }
    int top() const { return stack_.empty() ? -1 : stack_.back(); }

private:
    Screen background_;
    bool mono_;
};

struct Case {
    int mode;
    int mscroll;
    int first_seed;
};

class StackingModel : public ::testing::TestWithParam<Case> {};

// What the sequences reached, so that the test knows it covered the cases.
struct Stats {
    int full_refusals = 0;   // wopen with 25 windows open
    int heap_failures = 0;   // operations refused for want of memory
    int covered_writes = 0;  // output into a window that was not on top
    int max_open = 0;
};

// One seeded sequence: the library and the model side by side, and the
// operations, each drawing its arguments from the sequence's generator.
class Sequence {
public:
    Sequence(unsigned seed, bool mono, Stats& stats)
        : seed_(seed),
          rng_(seed),
          background_((pattern(seed), snap())),
          m(background_, mono),
          stats(stats) {}

    // Runs `ops` operations; returns an empty string or the first failure.
    std::string run(int mscroll, int ops);

private:
    // An operation and its share of the choices, in percent.
    struct Operation {
        int percent;
        const char* name;
        void (Sequence::*run)();
    };
    static const Operation kOperations[];

    void op_wopen();
    void op_wclose();
    void op_wactivate();
    void op_wmove();
    void op_wjump();
    void op_wputs();
    void op_wprintf();
    void op_label();
    void op_wborder();
    void op_wsetscroll();
    void op_lines();
    void op_separator();
    void op_scroll_or_clear();
    void op_colours();

    int rnd(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool chance(int percent) { return rnd(0, 99) < percent; }
    std::string random_text(int max);
    int any_open();
    std::string check_cursor(int w);

    unsigned seed_;
    std::mt19937 rng_;
    Screen background_;
    Model m;
    Stats& stats;
    static constexpr int styles[] = {0, 1, 2, 3, 4, 5, 219, 176};

    // The operation in hand.
    int n_open = 0;           // windows open before it
    bool fail = false;        // fail a heap request now and then, on the operations
    int fail_after = 0;       // whose failure leaves everything unchanged
    std::ostringstream what;  // the call, for the log
    std::string extra;        // a failure found by the operation itself
};

// The operations and their shares: what one step of a sequence may be.
const Sequence::Operation Sequence::kOperations[] = {
    {22, "wopen", &Sequence::op_wopen},           // sometimes with no heap or a full table
    {10, "wclose", &Sequence::op_wclose},         // any window, sometimes with no heap
    {10, "wactivate", &Sequence::op_wactivate},   // any window, sometimes with no heap
    {8, "wmove", &Sequence::op_wmove},            // one step, any direction
    {5, "wjump", &Sequence::op_wjump},            // anywhere on the screen
    {17, "wputs", &Sequence::op_wputs},           // often into a covered window
    {5, "wprintf", &Sequence::op_wprintf},        // sometimes past 79 characters
    {5, "wtitle/wmessage", &Sequence::op_label},  // kept on the border row
    {4, "wborder", &Sequence::op_wborder},        // refused without a border
    {4, "wsetscroll", &Sequence::op_wsetscroll},  // now and then beyond the window
    {3, "winsert/wdelete/wblank", &Sequence::op_lines},
    {3, "whline/wvline", &Sequence::op_separator},  // inside the window
    {2, "wscroll/wcls", &Sequence::op_scroll_or_clear},
    {2, "wsetcolor/setmscroll", &Sequence::op_colours},
};

std::string Sequence::random_text(int max) {
    static const char alphabet[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,;:!?";
    std::string s;
    const int n = rnd(0, max);
    for (int i = 0; i < n; ++i) {
        const int p = rnd(0, 99);
        if (p < 6)
            s += '\n';
        else if (p < 9)
            s += '\t';
        else if (p < 10)
            s += '\r';
        else if (p < 11)
            s += static_cast<char>(rnd(128, 255));
        else
            s += alphabet[rnd(0, sizeof alphabet - 2)];
    }
    if (chance(3)) s += '\f';
    return s;
}

int Sequence::any_open() {
    auto it = m.wins_.begin();
    std::advance(it, rnd(0, static_cast<int>(m.wins_.size()) - 1));
    return it->first;
}

std::string Sequence::check_cursor(int w) {
    const MWin& x = m.wins_.at(w);
    const auto want = std::make_pair(x.top + x.b + x.row, x.left + x.b + x.col);
    if (cursor() != want)
        return "cursor at " + std::to_string(cursor().first) + "," +
               std::to_string(cursor().second) + ", model " + std::to_string(want.first) + "," +
               std::to_string(want.second);
    return "";
}

std::string Sequence::run(int mscroll, int ops) {
    const unsigned seed = seed_;
    zf::setmscroll(mscroll);
    zf::wdefcolor(7, 7);
    m.deftext = m.defbord = 7;
    std::ostringstream log;

    for (int op = 0; op < ops; ++op) {
        what.str("");
        extra.clear();
        n_open = static_cast<int>(m.wins_.size());
        int kind = rnd(0, 99);
        if (n_open == 0) kind = 0;
        fail = chance(6);
        fail_after = rnd(0, 1);
        const Operation* chosen = kOperations;
        for (; kind >= chosen->percent; ++chosen) kind -= chosen->percent;
        (this->*chosen->run)();

        log << "  " << op << ": " << what.str() << "\n";
        stats.max_open = std::max(stats.max_open, static_cast<int>(m.wins_.size()));
        const std::string d = diff(m.screen(), snap());
        if (!d.empty() || !extra.empty()) {
            return "seed " + std::to_string(seed) + ", after operation " + std::to_string(op) +
                   " (" + chosen->name + ") " + what.str() + ":\n" + extra + "\n" + d +
                   pc::headless().dump() + "operations:\n" + log.str();
        }
        if (zf::scr::table.top != m.top()) return "seed " + std::to_string(seed) + ": top differs";
    }

    zf::wcloseall();
    const std::string d = diff(background_, snap());
    if (!d.empty()) return "seed " + std::to_string(seed) + ", after wcloseall:\n" + d;
    if (cursor() != std::make_pair(0, 0)) return "seed " + std::to_string(seed) + ": cursor";
    return "";
}

void Sequence::op_wopen() {
    const int h = rnd(1, 14), w = rnd(1, 46);
    const int top = rnd(0, 25 - h), left = rnd(0, 80 - w);
    int style = styles[rnd(0, 7)];
    if (h < 3 || w < 3) style = 0;
    if (chance(30)) {
        const int a = rnd(0, 255);
        zf::setattr(a);
        m.deftext = m.defbord = m.map(a);
    } else if (chance(30)) {
        const int t = rnd(0, 255), b = rnd(0, 255);
        zf::wdefcolor(t, b);
        m.deftext = m.map(t), m.defbord = m.map(b);
    }
    const bool fails = fail && fail_after == 0;
    if (fails) pc::headless().fail_allocs(0, 1);
    const int got = zf::wopen(top, left, top + h - 1, left + w - 1, style);
    pc::headless().fail_allocs(-1, 0);
    what << "wopen(" << top << "," << left << "," << top + h - 1 << "," << left + w - 1 << ","
         << style << ")" << (fails ? " [no heap]" : "") << " = " << got;
    int want = -1;
    if (n_open == 25) ++stats.full_refusals;
    if (fails && n_open < 25) ++stats.heap_failures;
    if (n_open < 25 && !fails) {
        want = 0;
        while (m.wins_.count(want)) ++want;
    }
    if (got != want) extra = "handle " + std::to_string(got) + ", want " + std::to_string(want);
    if (want != -1 && got == want) {
        MWin x;
        x.top = top, x.left = left, x.bottom = top + h - 1, x.right = left + w - 1;
        x.style = style, x.b = style != 0 ? 1 : 0;
        x.textattr = m.deftext, x.bordattr = m.defbord;
        x.pic.assign(static_cast<std::size_t>(2 * h * w), 0);
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c) x.set(r, c, ' ', x.textattr);
        if (x.b) x.frame();
        x.scrbot = x.wrows();
        m.wins_[got] = x;
        m.stack_.push_back(got);
    }
}

void Sequence::op_wclose() {
    const int w = any_open();
    const bool fails = fail && fail_after == 0 && w != m.top();
    if (fail && fail_after == 0) pc::headless().fail_allocs(0, 1);
    const int got = zf::wclose(w);
    pc::headless().fail_allocs(-1, 0);
    what << "wclose(" << w << ")" << (fail && fail_after == 0 ? " [no heap]" : "");
    if (got != (fails ? -1 : 0)) extra = "result " + std::to_string(got);
    if (fails) ++stats.heap_failures;
    if (!fails) {
        m.wins_.erase(w);
        m.stack_.erase(std::find(m.stack_.begin(), m.stack_.end(), w));
        if (!m.stack_.empty()) {
            if (auto e = check_cursor(m.top()); !e.empty()) extra = e;
        } else if (cursor() != std::make_pair(0, 0)) {
            extra = "cursor not at 0,0";
        }
    }
}

void Sequence::op_wactivate() {
    const int w = any_open();
    const bool fails = fail && fail_after == 0 && w != m.top();
    if (fail && fail_after == 0) pc::headless().fail_allocs(0, 1);
    const int got = zf::wactivate(w);
    pc::headless().fail_allocs(-1, 0);
    what << "wactivate(" << w << ")" << (fail && fail_after == 0 ? " [no heap]" : "");
    if (got != (fails ? -1 : 1)) extra = "result " + std::to_string(got);
    if (fails) ++stats.heap_failures;
    if (!fails) m.raise(w);
}

void Sequence::op_wmove() {
    const int w = any_open();
    const int dir = rnd(0, 5);
    // The temporary image first, then (for a covered window) the scratch image.
    const bool fails = fail && (fail_after == 0 || w != m.top());
    if (fail) pc::headless().fail_allocs(fail_after, 1);
    zf::wmove(w, dir);
    pc::headless().fail_allocs(-1, 0);
    what << "wmove(" << w << "," << dir << ")" << (fail ? " [no heap]" : "");
    if (!fails) {
        m.raise(w);
        MWin& x = m.wins_.at(w);
        if (dir == 1 && x.top > 0) --x.top, --x.bottom;
        if (dir == 2 && x.right < 79) ++x.left, ++x.right;
        if (dir == 3 && x.bottom < 24) ++x.top, ++x.bottom;
        if (dir == 4 && x.left > 0) --x.left, --x.right;
        x.clamp();
        if (auto e = check_cursor(w); !e.empty()) extra = e;
    }
}

void Sequence::op_wjump() {
    const int w = any_open();
    MWin& x = m.wins_.at(w);
    const int row = rnd(0, 25 - x.height()), col = rnd(0, 80 - x.width());
    const bool fails = fail && (fail_after == 0 || w != m.top());
    if (fail) pc::headless().fail_allocs(fail_after, 1);
    zf::wjump(w, row, col);
    pc::headless().fail_allocs(-1, 0);
    what << "wjump(" << w << "," << row << "," << col << ")" << (fail ? " [no heap]" : "");
    if (!fails) {
        m.raise(w);
        x.bottom += row - x.top, x.right += col - x.left;
        x.top = row, x.left = col;
        if (cursor() != std::make_pair(30, 0)) extra = "cursor not parked";
    }
}

// wputs, often into a covered window.
void Sequence::op_wputs() {
    const int w = any_open();
    const std::string s = random_text(90);
    what << "wputs(" << w << ", " << ::testing::PrintToString(s) << ")";
    if (w != m.top()) ++stats.covered_writes;
    if (zf::wputs(w, s.c_str()) != 0) extra = "wputs failed";
    m.raise(w);
    m.wins_.at(w).puts(s);
    if (extra.empty()) extra = check_cursor(w);
}

// wprintf, sometimes past 79 characters.
void Sequence::op_wprintf() {
    const int w = any_open();
    const std::string s = random_text(60);
    const int n = rnd(0, 99999);
    what << "wprintf(" << w << ", \"%s|%d|%s\", " << ::testing::PrintToString(s) << ", " << n
         << ", same)";
    zf::wprintf(w, "%s|%d|%s", s.c_str(), n, s.c_str());
    std::string full = s + "|" + std::to_string(n) + "|" + s;
    if (full.size() > 79) full.resize(79);
    m.raise(w);
    m.wins_.at(w).puts(full);
    extra = check_cursor(w);
}

// wtitle or wmessage, kept on the border row.
void Sequence::op_label() {
    const int w = any_open();
    MWin& x = m.wins_.at(w);
    const int position = rnd(0, 3);
    const bool title = chance(50);
    std::string s;
    int start = 0;
    for (int tries = 0; tries < 8; ++tries) {
        s = random_text(12);
        std::replace_if(
            s.begin(), s.end(), [](char c) { return c >= 0 && c < 32; }, '_');
        const int len = static_cast<int>(s.size());
        start = position == 2   ? x.right - 2 - len
                : position == 1 ? x.left + 2
                                : x.left + (x.wcols() + 3 - len) / 2;
        if (start >= x.left && start + len - 1 <= x.right) break;
        s.clear();
        start = x.left;
    }
    what << (title ? "wtitle(" : "wmessage(") << w << ", " << ::testing::PrintToString(s) << ", "
         << position << ")";
    if (title)
        zf::wtitle(w, s.c_str(), position);
    else
        zf::wmessage(w, s.c_str(), position);
    m.raise(w);
    if (x.b)
        for (std::size_t i = 0; i < s.size(); ++i)
            x.set(title ? 0 : x.height() - 1, start - x.left + static_cast<int>(i),
                  static_cast<unsigned char>(s[i]), x.bordattr);
}

void Sequence::op_wborder() {
    const int w = any_open();
    MWin& x = m.wins_.at(w);
    const int style = styles[rnd(0, 7)];
    what << "wborder(" << w << "," << style << ")";
    const int got = zf::wborder(w, style);
    m.raise(w);
    if (got != (x.b ? 1 : -1)) extra = "result " + std::to_string(got);
    if (x.b) {
        x.style = style;
        x.frame();
    }
}

// wsetscroll, now and then beyond the window.
void Sequence::op_wsetscroll() {
    const int w = any_open();
    MWin& x = m.wins_.at(w);
    int t = rnd(0, x.wrows()), b = rnd(t, x.wrows());
    if (chance(10)) b = x.wrows() + rnd(1, 5);
    what << "wsetscroll(" << w << "," << t << "," << b << ")";
    zf::wsetscroll(w, t, b);
    x.scrtop = t, x.scrbot = b;
}

// winsert, wdelete or wblank.
void Sequence::op_lines() {
    const int w = any_open();
    MWin& x = m.wins_.at(w);
    const int row = rnd(-1, x.wrows() + 1);
    const int count = rnd(0, 3);
    const int which = rnd(0, 2);
    const bool ok = row >= 0 && row <= x.wrows() && row >= x.scrtop && row <= x.scrbot;
    int got;
    if (which == 0) {
        what << "winsert(" << w << "," << row << "," << count << ")";
        got = zf::winsert(w, row, count);
        if (ok) {
            m.raise(w);
            x.scroll(row, x.scrbot, 1, count, x.textattr);
            x.row = row, x.col = 0;
            x.clamp();
        }
    } else if (which == 1) {
        what << "wdelete(" << w << "," << row << "," << count << ")";
        got = zf::wdelete(w, row, count);
        if (ok) {
            m.raise(w);
            x.scroll(row, x.scrbot, 0, count, x.textattr);
        }
    } else {
        what << "wblank(" << w << "," << row << ")";
        got = zf::wblank(w, row);
        if (ok) {
            m.raise(w);
            x.scroll(row, x.scrbot, 0, 1, x.textattr);
            x.scroll(row, x.scrbot, 1, 1, x.textattr);
            x.row = row, x.col = 0;
            x.clamp();
        }
    }
    if (got != (ok ? 0 : -1)) extra = "result " + std::to_string(got);
}

// whline or wvline inside the window.
void Sequence::op_separator() {
    const int w = any_open();
    MWin& x = m.wins_.at(w);
    const bool horizontal = chance(50);
    const int at = rnd(0, horizontal ? x.wrows() : x.wcols());
    // A separator needs two cells for its two ends (one cell would put
    // the second end outside the window).
    if (horizontal && x.width() >= 2) {
        what << "whline(" << w << "," << at << ")";
        m.raise(w);
        zf::whline(w, at);
        const zf::scr::LineChars s = hline_chars(x.style);
        const int r = at + x.b;
        x.set(r, 0, s.first, x.bordattr);
        for (int c = 1; c < x.width() - 1; ++c) x.set(r, c, s.middle, x.bordattr);
        x.set(r, x.width() - 1, s.last, x.bordattr);
    } else if (!horizontal && x.height() >= 2) {
        what << "wvline(" << w << "," << at << ")";
        m.raise(w);
        zf::wvline(w, at);
        const zf::scr::LineChars s = vline_chars(x.style);
        const int c = at + x.b;
        x.set(0, c, s.first, x.bordattr);
        for (int r = 1; r < x.height() - 1; ++r) x.set(r, c, s.middle, x.bordattr);
        x.set(x.height() - 1, c, s.last, x.bordattr);
    } else {
        what << "(no separator fits window " << w << ")";
    }
}

// wscroll or wcls.
void Sequence::op_scroll_or_clear() {
    const int w = any_open();
    MWin& x = m.wins_.at(w);
    m.raise(w);
    if (chance(50)) {
        const int dir = rnd(0, 1), n = rnd(0, 4);
        what << "wscroll(" << w << "," << dir << "," << n << ")";
        zf::wscroll(w, dir, n);
        x.scroll(x.scrtop, x.scrbot, dir, n, x.textattr);
    } else {
        what << "wcls(" << w << ")";
        zf::wcls(w);
        x.puts("\f");
    }
}

// Colours and the scrolling mode.
void Sequence::op_colours() {
    const int w = any_open();
    MWin& x = m.wins_.at(w);
    const int t = rnd(0, 255), b = rnd(0, 255);
    what << "wsetcolor(" << w << "," << t << "," << b << "), setmscroll";
    zf::wsetcolor(w, t, b);
    x.textattr = m.map(t), x.bordattr = m.map(b);
    zf::setmscroll(rnd(0, 1));
}

TEST_P(StackingModel, RandomSequencesMatchTheModel) {
    const Case c = GetParam();
    fresh(c.mode);
    const bool mono = c.mode == 7;
    const int one = env_int("ZENFOLD_MODEL_SEED", -1);
    const int seeds = env_int("ZENFOLD_MODEL_SEEDS", 6);
    std::vector<unsigned> list;
    if (one >= 0)
        list.push_back(static_cast<unsigned>(one));
    else
        for (int i = 0; i < seeds; ++i) list.push_back(static_cast<unsigned>(c.first_seed + i));
    Stats stats;
    for (unsigned seed : list) {
        const std::string failure = Sequence(seed, mono, stats).run(c.mscroll, 400);
        ASSERT_TRUE(failure.empty()) << failure << "reproduce with ZENFOLD_MODEL_SEED=" << seed
                                     << " (mode " << c.mode << ", setmscroll " << c.mscroll << ")";
    }
    // The sequences reached the full table, refused heap requests and wrote
    // into covered windows.
    EXPECT_EQ(stats.max_open, 25);
    EXPECT_GT(stats.full_refusals, 0);
    EXPECT_GT(stats.heap_failures, 0);
    EXPECT_GT(stats.covered_writes, 0);
}

INSTANTIATE_TEST_SUITE_P(ModesAndScrolling, StackingModel,
                         ::testing::Values(Case{3, 0, 1000}, Case{3, 1, 2000}, Case{7, 0, 3000},
                                           Case{7, 1, 4000}, Case{3, 0, 5000}, Case{3, 1, 6000},
                                           Case{7, 0, 7000}, Case{7, 1, 8000}),
                         [](const auto& info) {
                             return "mode" + std::to_string(info.param.mode) +
                                    (info.param.mscroll ? "_memory_" : "_bios_") +
                                    std::to_string(info.param.first_seed);
                         });

}  // namespace
