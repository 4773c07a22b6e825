// Terminfo string capabilities without their padding.
#include "pc/terminal/terminfo_caps.h"

#include <curses.h>
#include <term.h>

namespace pc::term {

// Looks terminal strings up through curses and cuts out each $<...> delay, leaving plain bytes to
// write.
std::string strip_padding(const char* s) {
    std::string out;
    for (; *s; ++s) {
        if (s[0] == '$' && s[1] == '<') {
            while (*s && *s != '>') ++s;
            if (!*s) break;
            continue;
        }
        out.push_back(*s);
    }
    return out;
}

std::string capability(const char* name) {
    char* v = tigetstr(const_cast<char*>(name));
    // tigetstr gives (char*)-1 for a name that is no string capability, null for one the terminal
    // lacks.
    if (!v || v == reinterpret_cast<char*>(-1)) return {};
    return strip_padding(v);
}

}  // namespace pc::term
