#include "pc/record/recording_format.h"

#include <chrono>

namespace pc::record {

std::string escape_path(std::string_view path) {
    static const char hex[] = "0123456789ABCDEF";
    std::string s;
    for (unsigned char c : path) {
        if (c > 0x20 && c < 0x7F && c != '%' && c != '*') {
            s += static_cast<char>(c);
        } else {
            s += '%';
            s += hex[c >> 4];
            s += hex[c & 15];
        }
    }
    return s;
}

std::string unescape_path(std::string_view text) {
    auto digit = [](char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    };
    std::string s;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() + 0 && digit(text[i + 1]) >= 0 &&
            digit(text[i + 2]) >= 0) {
            s += static_cast<char>(digit(text[i + 1]) * 16 + digit(text[i + 2]));
            i += 2;
        } else {
            s += text[i];
        }
    }
    return s;
}

DateTime local_datetime(std::int64_t t) {
    using namespace std::chrono;
    const std::int64_t secs = t / 1000000;
    const int micros = static_cast<int>(t % 1000000);
    const std::int64_t days = secs / 86400;
    const std::int64_t in_day = secs % 86400;
    const year_month_day ymd{sys_days{std::chrono::days{days}}};
    return DateTime{int(ymd.year()),
                    static_cast<int>(unsigned(ymd.month())),
                    static_cast<int>(unsigned(ymd.day())),
                    static_cast<int>(in_day / 3600),
                    static_cast<int>(in_day / 60 % 60),
                    static_cast<int>(in_day % 60),
                    micros};
}

}  // namespace pc::record
