// The error beep, yes/no queries, input fields, the pick list, the cursor
// and whole-screen services, and the menus.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "calls.h"
#include "zenfold/c.h"
#include "zenfold/input.h"
#include "zenfold/menu.h"

namespace lib_fuzz {
namespace {

// Keys that end each kind of routine from any state. A refused key's beep
// takes the next key waiting, so every ending comes more than once.
constexpr const char* kYes = "yyy";
constexpr const char* kEnter = "\r\r\r";
constexpr const char* kEsc = "\x1b\x1b\x1b";
// Enter, and if the field was empty a digit first: ends a field without a
// default however many keys a beep took.
constexpr const char* kSomeText = "\r\r1\r\r1\r\r1\r\r1";

// The digits of a value from low to high that a field of `width` holds,
// each ending typed three times; just Enter when there is none, and the
// field goes on until the script runs dry.
std::string in_range_keys(int low, int high, int width) {
    const int room = std::min(width, 79);
    for (const long v : {static_cast<long>(low), 0L, static_cast<long>(high)}) {
        const long c = std::clamp(v, -32768L, 32767L);
        if (c < low || c > high) continue;
        const std::string digits = std::to_string(static_cast<std::uint16_t>(c));
        if (static_cast<int>(digits.size()) <= room) return "\r" + digits + "\r" + digits + "\r";
    }
    return "\r";
}

// A field's destination: the 80 bytes any field's text fits in, or the
// default if it is longer.
std::vector<char> destination(const std::string& deflt = {}) {
    return std::vector<char>(std::max<std::size_t>(80, deflt.size() + 1), '\0');
}

// A pick list's or menu's strings: as many as count says, up to 64; no list
// of more fits on the screen, so none may be read past them.
struct Strings {
    std::vector<std::string> text;
    std::unique_ptr<const char*[]> array;

    Strings(CallInput& in, int count) {
        const int n = std::clamp(count, 0, 64);
        array = std::make_unique<const char*[]>(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) text.push_back(in.text());
        for (int i = 0; i < n; ++i) array[static_cast<std::size_t>(i)] = text[i].c_str();
    }
};

int idle_calls = 0;
void idle() {
    ++idle_calls;
    zf_tonetick();
}

// In window mode the pick list and the menus get no title: a title is a
// label, which may run past the window (see wtitle).
const Call kCalls[] = {
    {"setbeep", false,
     [](CallInput& in, Session&) {
         const long frequency = in.wide(), duration = in.wide();
         zf_setbeep(frequency, duration);
     }},
    {"beep", false, [](CallInput&, Session& s) { reading_keys(s, [] { zf::beep(); }); }},
    {"getch", false, [](CallInput&, Session& s) { reading_keys(s, [] { zf_getch(); }); }},
    {"kbhit", false, [](CallInput&, Session&) { zf_kbhit(); }},
    {"shiftstate", false, [](CallInput&, Session&) { zf_shiftstate(); }},
    {"fldattr", false, [](CallInput& in, Session&) { zf_fldattr(in.number()); }},
    {"fldchar", false, [](CallInput& in, Session&) { zf_fldchar(in.number()); }},
    {"wgetyn", true,
     [](CallInput& in, Session& s) {
         const int w = in.handle(), row = in.number(), col = in.column();
         in.keys(kYes);
         reading_keys(s, [&] { zf::wgetyn(w, row, col); });
     }},
    {"wgetynd", true,
     [](CallInput& in, Session& s) {
         const int w = in.handle(), row = in.number(), col = in.column(), deflt = in.number();
         in.keys(kEnter);
         reading_keys(s, [&] { zf::wgetynd(w, row, col, deflt); });
     }},
    {"wfield", true,
     [](CallInput& in, Session&) {
         const int w = in.handle(), row = in.number(), col = in.column(), width = in.number();
         zf_wfield(w, row, col, width);
     }},
    {"fldexit", false, [](CallInput& in, Session&) { zf_fldexit(in.number()); }},
    {"wgetint", true,
     [](CallInput& in, Session& s) {
         const int w = in.handle(), row = in.number(), col = in.column(), width = in.number();
         in.keys(kSomeText);
         int value = 0;
         reading_keys(s, [&] { zf::wgetint(w, row, col, width, &value); });
     }},
    {"wgetintd", true,
     [](CallInput& in, Session& s) {
         const int w = in.handle(), row = in.number(), col = in.column(), width = in.number();
         const int deflt = in.number();
         in.keys(kEnter);
         int value = 0;
         reading_keys(s, [&] { zf::wgetintd(w, row, col, width, &value, deflt); });
     }},
    {"wgetintr", true,
     [](CallInput& in, Session& s) {
         const int w = in.handle(), row = in.number(), col = in.column(), width = in.number();
         const int low = in.number(), high = in.number();
         in.keys(in_range_keys(low, high, width));
         int value = 0;
         reading_keys(s, [&] { zf::wgetintr(w, row, col, width, &value, low, high); });
     }},
    {"wgetintrd", true,
     [](CallInput& in, Session& s) {
         const int w = in.handle(), row = in.number(), col = in.column(), width = in.number();
         const int low = in.number(), high = in.number(), deflt = in.number();
         in.keys(in_range_keys(low, high, width));
         int value = 0;
         reading_keys(s, [&] { zf::wgetintrd(w, row, col, width, &value, low, high, deflt); });
     }},
    {"wgets", true,
     [](CallInput& in, Session& s) {
         const int w = in.handle(), row = in.number(), col = in.column(), width = in.number();
         in.keys(kSomeText);
         std::vector<char> dest = destination();
         reading_keys(s, [&] { std::free(zf::wgets(w, row, col, width, dest.data())); });
     }},
    {"wgetsd", true,
     [](CallInput& in, Session& s) {
         const int w = in.handle(), row = in.number(), col = in.column(), width = in.number();
         const std::string deflt = in.text();
         in.keys(kEnter);
         std::vector<char> dest = destination(deflt);
         reading_keys(
             s, [&] { std::free(zf::wgetsd(w, row, col, width, dest.data(), deflt.c_str())); });
     }},
    {"wedit", true,
     [](CallInput& in, Session& s) {
         const int w = in.handle(), row = in.number(), col = in.column(), width = in.number();
         const std::string deflt = in.text();
         in.keys(kEsc);
         std::vector<char> dest = destination();
         reading_keys(s, [&] { zf::wedit(w, row, col, width, dest.data(), deflt.c_str()); });
     }},
    {"wgetsr", true,
     [](CallInput& in, Session& s) {
         const int w = in.handle(), row = in.number(), col = in.column(), width = in.number();
         in.keys(kSomeText);
         std::vector<char> dest = destination();
         reading_keys(s, [&] { zf::wgetsr(w, row, col, width, dest.data()); });
     }},
    {"popup", false,
     [](CallInput& in, Session& s) {
         const int top = in.number(), left = in.column(), count = in.number();
         const Strings strings(in, count);
         const std::string title = s.window_mode ? std::string() : in.text();
         const int border = in.number();
         in.keys(kEsc);
         reading_keys(
             s, [&] { zf::popup(top, left, count, strings.array.get(), title.c_str(), border); });
     }},
    {"popcolor", false,
     [](CallInput& in, Session&) {
         const int normal = in.number(), highlight = in.number();
         zf_popcolor(normal, highlight);
     }},
    {"setcursor", false,
     [](CallInput& in, Session&) {
         const int start = in.number(), end = in.number();
         zf_setcursor(start, end);
     }},
    {"curnormal", false, [](CallInput&, Session&) { zf_curnormal(); }},
    {"curoff", false, [](CallInput&, Session&) { zf_curoff(); }},
    {"getxy", false,
     [](CallInput&, Session&) {
         int row, col;
         zf_getxy(&row, &col);
     }},
    {"cursave", false, [](CallInput&, Session&) { zf_cursave(); }},
    {"currestore", false, [](CallInput& in, Session&) { zf_currestore(in.number()); }},
    {"scrsave", false, [](CallInput&, Session&) { zf_scrsave(); }},
    {"scrrestore", true, [](CallInput&, Session&) { zf_scrrestore(); }},
    {"pmcolor", false,
     [](CallInput& in, Session&) {
         const int text = in.number(), border = in.number(), highlight = in.number();
         zf_pmcolor(text, border, highlight);
     }},
    {"pmidle", false, [](CallInput& in, Session&) { zf_pmidle(in.pick(2) ? idle : nullptr); }},
    {"pmopen", false,
     [](CallInput& in, Session& s) {
         const int top = in.number(), left = in.column();
         const std::string title = s.window_mode ? std::string() : in.text();
         const int count = in.number();
         const Strings options(in, count);
         const int border = in.number();
         const std::vector<int> before = open_handles();
         const int m = zf_pmopen(top, left, title.c_str(), count, options.array.get(), border);
         if (m < 0) return;
         std::vector<int> after = open_handles();
         std::erase_if(after, [&](int w) { return std::count(before.begin(), before.end(), w); });
         if (after.size() != 1 || s.menus.count(m))
             fail(s, "pmopen gave menu " + std::to_string(m) + " and " +
                         std::to_string(after.size()) + " new windows");
         s.menus[m] = after[0];
         s.opened(after[0]);
     }},
    {"pmrun", false,
     [](CallInput& in, Session& s) {
         const int m = in.menu();
         in.keys(kEsc);
         int chosen = -1;
         reading_keys(s, [&] { chosen = zf::pmrun(m); });
         if (!s.cut_short && !s.menus.count(m) && chosen != -1)
             fail(s, "pmrun of no menu chose " + std::to_string(chosen));
     }},
    {"pmclose", false,
     [](CallInput& in, Session& s) {
         const int m = in.menu();
         zf_pmclose(m);
         const auto it = s.menus.find(m);
         if (it == s.menus.end()) return;
         // A menu whose window could not be closed (no heap to lift the
         // windows above it) stays open.
         const std::vector<int> open = open_handles();
         const bool window_open = std::count(open.begin(), open.end(), it->second) != 0;
         if (window_open && s.is_open(it->second)) return;
         if (s.is_open(it->second)) s.closed(it->second, 0);
         s.menus.erase(it);
     }},
};

}  // namespace

const std::span<const Call> input_calls(kCalls);

}  // namespace lib_fuzz
