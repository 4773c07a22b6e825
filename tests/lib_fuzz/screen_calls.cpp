// Video access, the window table, borders and labels, window output and
// stacking.
#include <array>
#include <cstdarg>

#include "calls.h"
#include "zenfold/c.h"
#include "zenfold/pc/text_screen.h"

namespace lib_fuzz {
namespace {

// The caller's buffers: a whole screen's image, which holds any rectangle
// on the screen, and the two sides of a synchronised copy.
std::array<unsigned char, pc::kScreenBytes> image;
std::array<unsigned char, pc::kScreenBytes> copy_from, copy_to;

__attribute__((format(printf, 2, 3))) void via_vwprintf(int w, const char* format, ...) {
    va_list args;
    va_start(args, format);
    zf_vwprintf(w, format, args);
    va_end(args);
}

const Call kCalls[] = {
    {"vmode", false, [](CallInput&, Session&) { zf_vmode(); }},
    {"gotoxy", false,
     [](CallInput& in, Session&) {
         const int row = in.number(), col = in.column();
         zf_gotoxy(row, col);
     }},
    {"vputc", true,
     [](CallInput& in, Session&) {
         const int ch = in.number(), attr = in.number();
         zf_vputc(ch, attr);
     }},
    {"vcell", true,
     [](CallInput& in, Session&) {
         const int ch = in.number(), attr = in.number();
         zf_vcell(ch, attr);
     }},
    {"vfill", true,
     [](CallInput& in, Session&) {
         const int ch = in.number(), attr = in.number(), count = in.number();
         zf_vfill(ch, attr, count);
     }},
    {"vputs", true,
     [](CallInput& in, Session&) {
         const std::string s = in.text();
         zf_vputs(s.c_str(), in.number());
     }},
    {"cls", true, [](CallInput&, Session&) { zf_cls(); }},
    {"vseg", false, [](CallInput&, Session&) { zf_vseg(); }},
    {"vsave", false,
     [](CallInput& in, Session&) {
         const int t = in.number(), l = in.number(), b = in.number(), r = in.number();
         zf_vsave(t, l, b, r, image.data());
     }},
    {"vrestore", true,
     [](CallInput& in, Session&) {
         const int t = in.number(), l = in.number(), b = in.number(), r = in.number();
         zf_vrestore(t, l, b, r, image.data());
     }},
    {"vretrace", false,
     [](CallInput& in, Session&) {
         const auto count = static_cast<unsigned>(in.pick(pc::kScreenBytes + 1));
         zf_vretrace(copy_from.data(), copy_to.data(), count);
     }},
    {"setretrace", false, [](CallInput& in, Session&) { zf_setretrace(in.number()); }},
    {"vidoff", false, [](CallInput&, Session&) { zf_vidoff(); }},
    {"vidon", false, [](CallInput&, Session&) { zf_vidon(); }},
    {"monoattr", false,
     [](CallInput& in, Session&) {
         int attr = in.number();
         zf_monoattr(&attr);
     }},
    {"vscroll", true,
     [](CallInput& in, Session&) {
         const int t = in.number(), l = in.number(), b = in.number(), r = in.number();
         const int direction = in.number(), lines = in.number(), attr = in.number();
         zf_vscroll(t, l, b, r, direction, lines, attr);
     }},
    {"vmscroll", true,
     [](CallInput& in, Session&) {
         const int t = in.number(), l = in.number(), b = in.number(), r = in.number();
         const int direction = in.number(), lines = in.number(), attr = in.number();
         zf_vmscroll(t, l, b, r, direction, lines, attr);
     }},
    {"setmscroll", false, [](CallInput& in, Session&) { zf_setmscroll(in.number()); }},
    {"setattr", false, [](CallInput& in, Session&) { zf_setattr(in.number()); }},
    {"wdefcolor", false,
     [](CallInput& in, Session&) {
         const int text = in.number(), border = in.number();
         zf_wdefcolor(text, border);
     }},
    {"wsetcolor", false,
     [](CallInput& in, Session&) {
         const int w = in.handle(), text = in.number(), border = in.number();
         zf_wsetcolor(w, text, border);
     }},
    {"wopen", false,
     [](CallInput& in, Session& s) {
         const int t = in.number(), l = in.number(), b = in.number(), r = in.number();
         s.opened(zf_wopen(t, l, b, r, in.number()));
     }},
    {"wrows", false, [](CallInput& in, Session&) { zf_wrows(in.handle()); }},
    {"wcols", false, [](CallInput& in, Session&) { zf_wcols(in.handle()); }},
    {"wclose", false,
     [](CallInput& in, Session& s) {
         const int w = in.handle();
         s.closed(w, zf_wclose(w));
     }},
    {"wcloseall", false,
     [](CallInput&, Session& s) {
         zf_wcloseall();
         s.closed_all();
     }},
    {"drawbox", true,
     [](CallInput& in, Session&) {
         const int t = in.number(), l = in.number(), b = in.number(), r = in.number();
         zf_drawbox(t, l, b, r, in.number());
     }},
    {"hline", true,
     [](CallInput& in, Session&) {
         const int row = in.number(), l = in.number(), r = in.number();
         zf_hline(row, l, r, in.number());
     }},
    {"vline", true,
     [](CallInput& in, Session&) {
         const int col = in.column(), t = in.number(), b = in.number();
         zf_vline(col, t, b, in.number());
     }},
    {"whline", false,
     [](CallInput& in, Session&) {
         const int w = in.handle();
         zf_whline(w, in.number());
     }},
    {"wvline", false,
     [](CallInput& in, Session&) {
         const int w = in.handle();
         zf_wvline(w, in.number());
     }},
    {"wborder", false,
     [](CallInput& in, Session&) {
         const int w = in.handle();
         zf_wborder(w, in.number());
     }},
    // A label longer than its border runs on past the window, and takes
    // control codes as vputs does: screen output, left out of window mode.
    {"wtitle", true,
     [](CallInput& in, Session&) {
         const int w = in.handle();
         const std::string s = in.text();
         zf_wtitle(w, s.c_str(), in.number());
     }},
    {"wmessage", true,
     [](CallInput& in, Session&) {
         const int w = in.handle();
         const std::string s = in.text();
         zf_wmessage(w, s.c_str(), in.number());
     }},
    {"wgotoxy", false,
     [](CallInput& in, Session&) {
         const int w = in.handle(), row = in.number(), col = in.column();
         zf_wgotoxy(w, row, col);
     }},
    {"wputs", false,
     [](CallInput& in, Session&) {
         const int w = in.handle();
         const std::string s = in.text();
         zf_wputs(w, s.c_str());
     }},
    {"wprintf", false,
     [](CallInput& in, Session&) {
         const int w = in.handle();
         const std::string s = in.text();
         zf_wprintf(w, "%s|%d", s.c_str(), in.number());
     }},
    {"vwprintf", false,
     [](CallInput& in, Session&) {
         const int w = in.handle();
         const std::string s = in.text();
         via_vwprintf(w, "%d%s", in.number(), s.c_str());
     }},
    {"wputat", false,
     [](CallInput& in, Session&) {
         const int w = in.handle(), row = in.number(), col = in.column();
         const std::string s = in.text();
         zf_wputat(w, row, col, s.c_str());
     }},
    {"wputch", false,
     [](CallInput& in, Session&) {
         const int w = in.handle();
         zf_wputch(w, in.number());
     }},
    {"wscroll", false,
     [](CallInput& in, Session&) {
         const int w = in.handle(), direction = in.number(), lines = in.number();
         zf_wscroll(w, direction, lines);
     }},
    {"wcls", false, [](CallInput& in, Session&) { zf_wcls(in.handle()); }},
    {"whome", false, [](CallInput& in, Session&) { zf_whome(in.handle()); }},
    {"wsetscroll", false,
     [](CallInput& in, Session&) {
         const int w = in.handle(), top = in.number(), bottom = in.number();
         zf_wsetscroll(w, top, bottom);
     }},
    {"winsert", false,
     [](CallInput& in, Session&) {
         const int w = in.handle(), row = in.number(), count = in.number();
         zf_winsert(w, row, count);
     }},
    {"wdelete", false,
     [](CallInput& in, Session&) {
         const int w = in.handle(), row = in.number(), count = in.number();
         zf_wdelete(w, row, count);
     }},
    {"wblank", false,
     [](CallInput& in, Session&) {
         const int w = in.handle();
         zf_wblank(w, in.number());
     }},
    {"wcenter", false,
     [](CallInput& in, Session&) {
         const int w = in.handle(), row = in.number();
         const std::string s = in.text();
         zf_wcenter(w, row, s.c_str());
     }},
    {"wcputs", false,
     [](CallInput& in, Session&) {
         const int w = in.handle();
         const std::string s = in.text();
         zf_wcputs(w, s.c_str(), in.number());
     }},
    {"center", true,
     [](CallInput& in, Session&) {
         const int row = in.number();
         const std::string s = in.text();
         zf_center(row, s.c_str(), in.number());
     }},
    {"wactivate", false, [](CallInput& in, Session&) { zf_wactivate(in.handle()); }},
    {"wmove", false,
     [](CallInput& in, Session&) {
         const int w = in.handle();
         zf_wmove(w, in.number());
     }},
    {"wjump", false,
     [](CallInput& in, Session&) {
         const int w = in.handle(), row = in.number(), col = in.column();
         zf_wjump(w, row, col);
     }},
};

}  // namespace

const std::span<const Call> screen_calls(kCalls);

}  // namespace lib_fuzz
