// The speaker, clock and calendar, printer, strings and directory search.
#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "calls.h"
#include "zenfold/c.h"
#include "zenfold/dir.h"
#include "zenfold/pcserv.h"

namespace lib_fuzz {
namespace {

zf_FindData block{};  // the caller's find-data block, kept across calls like a program's

__attribute__((format(printf, 1, 2))) void via_vlprintf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    zf_vlprintf(format, args);
    va_end(args);
}

// A found name is an 8.3 name, ended inside the block.
void check_name(const Session& s) {
    if (std::memchr(zf_findname(&block), '\0', 13) == nullptr)
        fail(s, "a found name runs past the find-data block");
}

// The three ints of a date, month first.
struct Date {
    int month, day, year;
    explicit Date(CallInput& in) : month(in.number()), day(in.number()), year(in.number()) {}
};

const Call kCalls[] = {
    {"sound", false,
     [](CallInput& in, Session& s) {
         const long frequency = in.wide(), duration = in.wide();
         // The tone's wait polls the keyboard: ten minutes of them with no
         // key read make the host call the script dry.
         reading_keys(s, [&] { zf::sound(frequency, duration); });
     }},
    {"speakerfreq", false, [](CallInput& in, Session&) { zf_speakerfreq(in.wide()); }},
    {"speakeron", false, [](CallInput&, Session&) { zf_speakeron(); }},
    {"speakeroff", false, [](CallInput&, Session&) { zf_speakeroff(); }},
    {"version", false, [](CallInput&, Session&) { zf_version(); }},
    {"toneflush", false, [](CallInput&, Session&) { zf_toneflush(); }},
    {"tonecount", false, [](CallInput&, Session&) { zf_tonecount(); }},
    {"tonetick", false, [](CallInput&, Session&) { zf_tonetick(); }},
    {"getdate", false,
     [](CallInput&, Session&) {
         int day, month, year;
         zf_getdate(&day, &month, &year);
     }},
    {"gettime", false,
     [](CallInput&, Session&) {
         int hour, minute, second, hundredths;
         zf_gettime(&hour, &minute, &second, &hundredths);
     }},
    {"timer", false, [](CallInput&, Session&) { zf_timer(); }},
    {"delay", false,
     [](CallInput& in, Session& s) {
         const int hundredths = in.number();
         in.keys("x");
         reading_keys(s, [&] { zf::delay(hundredths); });
     }},
    {"leapyear", false, [](CallInput& in, Session&) { zf_leapyear(in.number()); }},
    {"monthdays", false,
     [](CallInput& in, Session&) {
         const int month = in.number(), year = in.number();
         zf_monthdays(month, year);
     }},
    {"datevalid", false,
     [](CallInput& in, Session&) {
         const Date d(in);
         zf_datevalid(d.month, d.day, d.year);
     }},
    {"datecheck", false,
     [](CallInput& in, Session&) {
         const Date d(in);
         zf_datecheck(d.month, d.day, d.year);
     }},
    {"daynumber", false,
     [](CallInput& in, Session&) {
         const Date d(in);
         zf_daynumber(d.month, d.day, d.year);
     }},
    {"datediff", false,
     [](CallInput& in, Session&) {
         const Date a(in), b(in);
         zf_datediff(a.month, a.day, a.year, b.month, b.day, b.year);
     }},
    {"dateyday", false,
     [](CallInput& in, Session&) {
         const Date d(in);
         zf_dateyday(d.month, d.day, d.year);
     }},
    {"ydaydate", false,
     [](CallInput& in, Session&) {
         const int year = in.number(), yday = in.number();
         int month = -1, day = -1;
         zf_ydaydate(year, yday, &month, &day);
     }},
    {"datedays", false,
     [](CallInput& in, Session&) {
         const Date d(in);
         zf_datedays(d.month, d.day, d.year);
     }},
    {"daysdate", false,
     [](CallInput& in, Session&) {
         int month = -1, day = -1, year = -1;
         zf_daysdate(static_cast<unsigned>(in.number()), &month, &day, &year);
     }},
    {"lputc", false, [](CallInput& in, Session&) { zf_lputc(in.number()); }},
    {"lputs", false,
     [](CallInput& in, Session&) {
         const std::string s = in.text();
         zf_lputs(s.c_str());
     }},
    {"lprintf", false,
     [](CallInput& in, Session&) {
         const std::string s = in.text();
         zf_lprintf("%s|%d", s.c_str(), in.number());
     }},
    {"vlprintf", false,
     [](CallInput& in, Session&) {
         const std::string s = in.text();
         via_vlprintf("%s%s", s.c_str(), s.c_str());
     }},
    {"prtscreen", false, [](CallInput&, Session&) { zf_prtscreen(); }},
    {"strcenter", false,
     [](CallInput& in, Session&) {
         const std::string source = in.text();
         const int width = in.number();
         // The destination is the caller's and holds the centred text: no
         // caller has room for a field of more than a few thousand.
         if (width > 4096) return;
         std::vector<char> dest(
             std::max<std::size_t>(static_cast<std::size_t>(std::max(width, 0)), source.size()) +
             2);
         zf_strcenter(source.c_str(), dest.data(), width);
     }},
    {"strtrim", false,
     [](CallInput& in, Session&) {
         const std::string source = in.text();
         std::vector<char> dest(source.size() + 1);
         zf_strtrim(source.c_str(), dest.data());
     }},
    {"getdrive", false, [](CallInput&, Session&) { zf_getdrive(); }},
    {"dirfirst", false,
     [](CallInput& in, Session& s) {
         const std::string dir = in.dir(), pattern = in.pattern();
         if (zf_dirfirst(dir.c_str(), &block, pattern.c_str(), in.number()) == 0) check_name(s);
     }},
    {"dirnext", false,
     [](CallInput& in, Session& s) {
         const std::string dir = in.dir(), pattern = in.pattern();
         if (zf_dirnext(dir.c_str(), &block, pattern.c_str(), in.number()) == 0) check_name(s);
     }},
    {"wdir", false,
     [](CallInput& in, Session& s) {
         const std::string dir = in.dir(), pattern = in.pattern();
         in.keys(std::string(3, '\x1b'));
         reading_keys(s, [&] { zf::wdir(dir.c_str(), pattern.c_str()); });
     }},
};

}  // namespace

const std::span<const Call> service_calls(kCalls);

// A new sequence starts with no search in the block.
void forget_search() {
    block = zf_FindData{};
}

}  // namespace lib_fuzz
