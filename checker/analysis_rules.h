// The analysis rules for one character of ordinary text.
#pragma once

#include "isa_namespace.h"
#include "rules.h"
#include "scan_state.h"
#include "sink.h"

namespace tolven::TOLVEN_ISA {

// Counts one balance character; false for any other.
inline bool count_balance(scanstate& s, int c) {
    switch (c) {
        case '(':
            ++s.parens, ++s.openparens;
            return true;
        case ')':
            --s.parens, --s.openparens;
            return true;
        case '[':
            ++s.brackets, ++s.openbrackets;
            return true;
        case ']':
            --s.brackets, --s.openbrackets;
            return true;
        case '{':
            ++s.braces, ++s.openbraces;
            return true;
        case '}':
            --s.braces, --s.openbraces;
            return true;
        default:
            return false;
    }
}

// Letters here are ASCII letters only; digits do not count.
constexpr bool name_char(int ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '_';
}

// The analysis rules for one character `c` of ordinary text, after it has
// been counted; p1..p3 are the characters before it. After "for" it sets
// `forlook`, and the caller settles it with the next character
// (settle_for) before that character is scanned.
inline void apply_rules(scanstate& s, int c, int p1, int p2, int p3, Sink& out) {
    using enum Diagnostic;
    if (c == '{') {
        if (s.openbraces == 1) {
            if (s.openparens > 0) diagnose(s, function_start_open_parens, out);
            if (s.openbrackets > 0) diagnose(s, function_start_open_brackets, out);
        } else if (s.openbraces > 1) {
            if (s.openparens > 0) diagnose(s, block_start_open_parens, out);
            if (s.openbrackets > 0) diagnose(s, block_start_open_brackets, out);
        }
    } else if (c == '}') {
        if (s.openbraces == 0) {
            if (s.openparens > 0) diagnose(s, function_end_open_parens, out);
            if (s.openbrackets > 0) diagnose(s, function_end_open_brackets, out);
        } else if (s.openbraces > 0) {
            if (s.openparens > 0) diagnose(s, block_end_open_parens, out);
            if (s.openbrackets > 0) diagnose(s, block_end_open_brackets, out);
        } else {
            diagnose(s, extra_close_brace, out);
        }
    }

    if (c == '(' && s.forseen) {
        s.forcount = 1;
        s.forseen = false;
    }

    if (s.openbrackets < 0) {
        diagnose(s, extra_close_brackets, out);
    } else if (s.openbrackets > 0 && c == ';') {
        diagnose(s, semicolon_open_brackets, out);
    }

    if (c == 'r' && p1 == 'o' && p2 == 'f' && !name_char(p3)) {
        s.forlook = true;
    } else if (c == ';' && s.forcount > 0) {
        ++s.forcount;
    }

    if (s.openparens < 0) {
        diagnose(s, extra_close_parens, out);
    } else if (s.openparens > 0) {
        if (s.forcount == 0 && c == ';') diagnose(s, semicolon_open_parens, out);
    } else {
        if (s.forcount > 3) {
            diagnose(s, for_extra_semicolons, out);
        } else if (s.forcount == 1 || s.forcount == 2) {
            diagnose(s, for_without_two_semicolons, out);
        }
        s.forcount = 0;
    }
}

// The look-ahead after "for": the keyword stands alone unless a name
// character follows.
inline void settle_for(scanstate& s, int next) {
    if (!name_char(next)) s.forseen = true;
    s.forlook = false;
}

}  // namespace tolven::TOLVEN_ISA
