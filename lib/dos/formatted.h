// printf's formatting into a string of the exact length, for the console
// routines that then write it a byte at a time.
#pragma once
#include <cstdarg>
#include <cstdio>
#include <string>

namespace zf::dos {

// False (and `text` untouched) when the format cannot be formatted; `args`
// is read once.
inline bool formatted(const char* format, std::va_list args, std::string& text) {
    std::va_list again;
    va_copy(again, args);
    const int n = std::vsnprintf(nullptr, 0, format, args);
    if (n >= 0) {
        text.resize(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(text.data(), text.size(), format, again);
        text.pop_back();
    }
    va_end(again);
    return n >= 0;
}

}  // namespace zf::dos
