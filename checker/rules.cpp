// The texts of the per-line messages and the counters each diagnostic resets.
#include "rules.h"

#include <string_view>

namespace tolven {

namespace {

// The texts of the diagnostics, split around the value they show.
struct Diagnostic {
    std::string_view before;
    std::string_view after;
    bool shows_value;
};

constexpr Diagnostic kDiagnostics[] = {
    {"New function started with ", " ('s open.", true},
    {"Function ended with ", " ('s open.", true},
    {"Block started with ", " ('s open.", true},
    {"Block ended with ", " ('s open.", true},
    {"", " extra )'s or missing ('s.", true},
    {"Semicolon with ", " extra ('s or missing )'s.", true},
    {"New function started with ", " ['s open.", true},
    {"Function ended with ", " ['s open.", true},
    {"Block started with ", " ['s open.", true},
    {"Block ended with ", " ['s open.", true},
    {"", " extra ]'s or missing ['s.", true},
    {"Semicolon with ", " extra ['s or missing ]'s.", true},
    {"An extra } or missing {.", "", false},
    {"A for statement with ", " extra ;'s.", true},
    {"A for statement without two ;'s.", "", false},
};

std::int64_t magnitude(std::int64_t value) {
    return value < 0 ? -value : value;
}

}  // namespace

void diagnose(scanstate& s, int code, Sink& out) {
    std::int64_t value = 0;
    if (code <= 6) {
        value = code == 5 ? magnitude(s.openparens) : s.openparens;
    } else if (code <= 12) {
        value = code == 11 ? magnitude(s.openbrackets) : s.openbrackets;
    } else if (code == 14) {
        value = s.forcount - 3;
    }

    const Diagnostic& text = kDiagnostics[code - 1];
    out.put_line_mark(s.lineno);
    out.put(text.before);
    if (text.shows_value) out.put_number(value);
    out.put(text.after);
    out.put("\n");

    if (code <= 6) {
        s.openparens = 0;
    } else if (code <= 12) {
        s.openbrackets = 0;
    } else if (code == 13) {
        s.openbraces = 0;
    }
}

void missing_quote(scanstate& s, Sink& out) {
    out.put_line_mark(s.lineno);
    out.put(s.insingle ? "Missing single quote.  Diagnostics now inaccurate.\n"
                       : "Missing double quote.  Diagnostics now inaccurate.\n");
    s.insingle = false;
    s.indouble = false;
    ++s.quoteerrors;
}

}  // namespace tolven
