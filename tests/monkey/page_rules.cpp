/*
 * Checks one printout held in a string and describes its faults as text. Counts over the whole
 * string come first, then a walk over the bytes, then a search for the heading and the survey
 * section. The same kind picks the expected line feed count and the expected words. Faults add up,
 * so one call can report several; an empty printout alone returns early.
 */
#include "monkey/page_rules.h"

#include <algorithm>

namespace monkey {

namespace {

// Line feeds before the form feed, by form and survey.
int line_feeds(PageKind kind) {
    if (kind.order_form) return kind.surveyed ? 59 : 60;
    return kind.surveyed ? 55 : 56;
}

}  // namespace

std::string page_faults(const std::string& printed, PageKind kind) {
    if (printed.empty()) return "nothing was printed";
    std::string faults;
    const auto count = [&](char c) { return std::count(printed.begin(), printed.end(), c); };
    // The end of the string is looked at only when there is exactly one form feed, so two pages
    // are reported by their count alone.
    if (count('\f') != 1)
        faults += std::to_string(count('\f')) + " form feeds, not one\n";
    else if (printed.back() != '\f')
        faults += "bytes follow the form feed\n";
    if (count('\n') != line_feeds(kind))
        faults += std::to_string(count('\n')) + " line feeds, not " +
                  std::to_string(line_feeds(kind)) + "\n";
    // Later bad bytes are still counted but add no text, which keeps the report of a badly garbled
    // page short.
    int bad_bytes = 0;  // the first few are told
    const auto bad = [&](const std::string& what, std::size_t at) {
        if (++bad_bytes <= 5) faults += what + " at byte " + std::to_string(at) + "\n";
    };
    for (std::size_t i = 0; i < printed.size(); ++i) {
        const unsigned char c = printed[i];
        // Line ends here run line feed, then carriage return. Each half is checked from its own
        // side, so a missing partner is told at the byte that lacks it.
        if (c == '\n' && (i + 1 == printed.size() || printed[i + 1] != '\r'))
            bad("no carriage return after the line feed", i);
        if (c == '\r' && (i == 0 || printed[i - 1] != '\n')) bad("a lone carriage return", i);
        if ((c < ' ' || c > '~') && c != '\t' && c != '\n' && c != '\r' && c != '\f')
            bad("byte " + std::to_string(c), i);
    }
    const char* title = kind.order_form ? "Order Form" : "Mailing List Application";
    if (printed.find(title) == std::string::npos)
        faults += std::string("no \"") + title + "\" heading\n";
    // Fails both ways: a survey heading that is missing, and one that should not be there.
    if (kind.surveyed != (printed.find("-- Survey Results") != std::string::npos))
        faults += kind.surveyed ? "the survey results are missing\n"
                                : "survey results on a page without a survey\n";
    return faults;
}

}  // namespace monkey
