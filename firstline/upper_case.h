// The upper-casing by which file names are compared and shown.
#pragma once

#include <string>
#include <string_view>

namespace grent {

// ASCII a-z only: other bytes, including those above 127, pass unchanged.
inline std::string upper_ascii(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

}  // namespace grent
