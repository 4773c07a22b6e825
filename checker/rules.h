// The analysis rules and the per-line messages they and the quoted-text scan write.
#pragma once

#include "scan_state.h"
#include "sink.h"

namespace tolven {

// Writes analysis diagnostic `code` (1 to 15) for the current line and
// resets the counter it reported, so that one stray character is reported
// once rather than at every character after it.
void diagnose(scanstate& s, int code, Sink& out);

// Writes the missing-quote message for the open quoted text at a newline,
// closes that text and counts the error.
void missing_quote(scanstate& s, Sink& out);

// Letters here are ASCII letters only; digits do not count.
template <class Tag>
constexpr bool name_char(int ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '_';
}

// The analysis rules for one character `c` of ordinary text, after it has
// been counted; p1..p3 are the characters before it. After "for" it sets
// `forlook`, and the caller settles it with the next character
// (settle_for) before that character is scanned.
//
// `Tag` only keeps each instruction-set variant of the scanner on its own
// copy, so no copy compiled for a newer processor can stand in for another.
template <class Tag>
inline void apply_rules(scanstate& s, int c, int p1, int p2, int p3, Sink& out) {
    if (c == '{') {
        if (s.openbraces == 1) {
            if (s.openparens > 0) diagnose(s, 1, out);
            if (s.openbrackets > 0) diagnose(s, 7, out);
        } else if (s.openbraces > 1) {
            if (s.openparens > 0) diagnose(s, 3, out);
            if (s.openbrackets > 0) diagnose(s, 9, out);
        }
    } else if (c == '}') {
        if (s.openbraces == 0) {
            if (s.openparens > 0) diagnose(s, 2, out);
            if (s.openbrackets > 0) diagnose(s, 8, out);
        } else if (s.openbraces > 0) {
            if (s.openparens > 0) diagnose(s, 4, out);
            if (s.openbrackets > 0) diagnose(s, 10, out);
        } else {
            diagnose(s, 13, out);
        }
    }

    if (c == '(' && s.forseen) {
        s.forcount = 1;
        s.forseen = false;
    }

    if (s.openbrackets < 0) {
        diagnose(s, 11, out);
    } else if (s.openbrackets > 0 && c == ';') {
        diagnose(s, 12, out);
    }

    if (c == 'r' && p1 == 'o' && p2 == 'f' && !name_char<Tag>(p3)) {
        s.forlook = true;
    } else if (c == ';' && s.forcount > 0) {
        ++s.forcount;
    }

    if (s.openparens < 0) {
        diagnose(s, 5, out);
    } else if (s.openparens > 0) {
        if (s.forcount == 0 && c == ';') diagnose(s, 6, out);
    } else {
        if (s.forcount > 3) {
            diagnose(s, 14, out);
        } else if (s.forcount == 1 || s.forcount == 2) {
            diagnose(s, 15, out);
        }
        s.forcount = 0;
    }
}

// The look-ahead after "for": the keyword stands alone unless a name
// character follows.
template <class Tag>
inline void settle_for(scanstate& s, int next) {
    if (!name_char<Tag>(next)) s.forseen = true;
    s.forlook = false;
}

}  // namespace tolven
