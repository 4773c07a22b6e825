// The upper-casing by which file names are compared and shown.
#pragma once

#include <cstddef>
#include <string_view>

namespace grent {

// ASCII a-z only: other bytes, including those above 127, pass unchanged.
inline char upper_ascii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Whether two names are the same upper-cased.
inline bool same_upper_cased(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (upper_ascii(a[i]) != upper_ascii(b[i])) return false;
    }
    return true;
}

}  // namespace grent
