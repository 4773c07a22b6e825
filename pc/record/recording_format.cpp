#include "pc/record/recording_format.h"

#include <chrono>

namespace pc::record {
namespace {

const char kHex[] = "0123456789ABCDEF";

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string escape_path(std::string_view path) {
    std::string s;
    for (unsigned char c : path) {
        if (c > 0x20 && c < 0x7F && c != '%' && c != '*') {
            s += static_cast<char>(c);
        } else {
            s += '%';
            s += kHex[c >> 4];
            s += kHex[c & 15];
        }
    }
    return s;
}

bool unescape_path(std::string_view text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size() || hex_digit(text[i + 1]) < 0 || hex_digit(text[i + 2]) < 0)
            return false;
        const char c = static_cast<char>(hex_digit(text[i + 1]) * 16 + hex_digit(text[i + 2]));
        if (c == 0) return false;
        out += c;
        i += 2;
    }
    return true;
}

std::string printable(std::string_view text) {
    std::string s;
    for (unsigned char c : text) {
        if (c == '\\') {
            s += "\\\\";
        } else if (c >= 0x20 && c < 0x7F) {
            s += static_cast<char>(c);
        } else {
            s += "\\x";
            s += kHex[c >> 4];
            s += kHex[c & 15];
        }
    }
    return s;
}

DateTime local_datetime(std::int64_t t) {
    using namespace std::chrono;
    // Floor division: a time before 1970 is still a day and a time in it.
    std::int64_t secs = t / 1000000, micros = t % 1000000;
    if (micros < 0) micros += 1000000, --secs;
    std::int64_t days = secs / 86400, in_day = secs % 86400;
    if (in_day < 0) in_day += 86400, --days;
    const year_month_day ymd{sys_days{std::chrono::days{days}}};
    return DateTime{int(ymd.year()),
                    static_cast<int>(unsigned(ymd.month())),
                    static_cast<int>(unsigned(ymd.day())),
                    static_cast<int>(in_day / 3600),
                    static_cast<int>(in_day / 60 % 60),
                    static_cast<int>(in_day % 60),
                    static_cast<int>(micros)};
}

}  // namespace pc::record
