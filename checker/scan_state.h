// The state of one file's scan, as the report reads it at the end.
#pragma once

#include <cstdint>

namespace tolven {

// The value that stands for the end of the file in the character history.
inline constexpr int kEof = -1;

// What a scan is asked to do, the same for every file of a run.
struct ScanSettings {
    bool analyze = false;
    // "//" opens a comment that runs to the end of the line.
    bool line_comments = false;
};

// Everything one file's scan knows; a fresh value starts each file, with
// only the settings carried over. Counters are 64-bit so that long files and
// large balances report their true values.
struct scanstate {
    bool analyze = false;
    bool line_comments = false;

    // The current character and the three before it, as raw bytes (0 before
    // the file's first byte).
    int c = 0;
    int prev1 = 0;
    int prev2 = 0;
    int prev3 = 0;

    std::int64_t lineno = 1;
    bool incomment = false;
    std::int64_t commentline = 0;
    bool insingle = false;
    bool indouble = false;
    // In a "//" comment (only with line_comments).
    bool inlinecomment = false;

    // File balances, and the analysis copies that diagnostics reset.
    std::int64_t parens = 0;
    std::int64_t brackets = 0;
    std::int64_t braces = 0;
    std::int64_t openparens = 0;
    std::int64_t openbrackets = 0;
    std::int64_t openbraces = 0;

    std::int64_t quoteerrors = 0;
    bool forseen = false;
    std::int64_t forcount = 0;

    // Inside quoted text: the run of backslashes just before the current
    // character (a quote after an odd run is escaped), and that run as it
    // stood before a carriage return, for a backslash-CR-LF splice.
    std::int64_t backslashes = 0;
    std::int64_t backslashes_before_cr = 0;

    // The rules saw "for" and wait for the character after it.
    bool forlook = false;

    ScanSettings settings() const { return {analyze, line_comments}; }
    void set(const ScanSettings& settings) {
        analyze = settings.analyze;
        line_comments = settings.line_comments;
    }
};

}  // namespace tolven
