// One file's report: heading, scan, end-of-file summary and error count.
#include "report.h"

#include "fast_scanner.h"

namespace tolven {

namespace {

// Wraps the scan of one file in its report: the heading goes out first, scanfile then writes its
// messages to the same sink, and the summary and total follow. write_summary and error_count only
// read the state that the finished scan leaves, and a failed read returns before either runs.
std::int64_t magnitude(std::int64_t value) {
    return value < 0 ? -value : value;
}

void count_line(Sink& out, std::int64_t value, std::string_view text) {
    out.put("TOLVEN: ");
    out.put_number(value);
    out.put(text);
}

}  // namespace

// Works from the file balances, which diagnose leaves alone, so a parenthesis already reported on
// its line still counts. Each unit of imbalance is one error: parens 2, braces -1 and an open
// comment give 4.
std::int64_t error_count(const scanstate& s) {
    return s.quoteerrors + magnitude(s.parens) + magnitude(s.braces) + magnitude(s.brackets) +
           (s.insingle ? 1 : 0) + (s.incomment ? 1 : 0) + (s.indouble ? 1 : 0);
}

// The sign picks the text and is then dropped, so braces at -3 prints 3 with the text for extra
// closers. A balance of 0 prints nothing.
void write_summary(const scanstate& s, Sink& out) {
    if (s.parens > 0) count_line(out, s.parens, " too many ('s.\n");
    if (s.parens < 0) count_line(out, -s.parens, " too many )'s.\n");
    if (s.braces > 0) count_line(out, s.braces, " too many {'s.\n");
    if (s.braces < 0) count_line(out, -s.braces, " extra }'s or missing {'s.\n");
    if (s.brackets > 0) count_line(out, s.brackets, " too many ['s.\n");
    if (s.brackets < 0) count_line(out, -s.brackets, " too many ]'s.\n");
    if (s.indouble) out.put("TOLVEN: EOF with double quote open.\n");
    if (s.incomment) {
        out.put("TOLVEN: EOF with comment open.  Comment opened on line ");
        out.put_number(s.commentline, 4);
        out.put(".\n");
    }
    if (s.insingle) out.put("TOLVEN: EOF with single quote open.\n");
}

FileResult report_file(Source& in, std::string_view shown, const ScanSettings& settings,
                       Sink& out) {
    const bool analyze = settings.analyze;
    out.put(analyze ? "\n        Checking and Analyzing " : "\n        Checking ");
    out.put(shown);
    out.put("\n\n");

    scanstate s;
    s.set(settings);
    if (!scanfile(in, s, out)) {
        out.put("\nTOLVEN: Error Reading ");
        out.put(shown);
        out.put("\n");
        // Messages from before the failed read are already in `out` and stay there; the count is
        // given as 0.
        return {0, true};
    }

    out.put("\n");
    write_summary(s, out);
    const std::int64_t errors = error_count(s);
    out.put("\n        ");
    out.put_number(errors);
    out.put(" Errors found in ");
    out.put(shown);
    out.put("\n");
    out.put(analyze ? "        Check and Analysis of " : "        Check of ");
    out.put(shown);
    out.put(" Completed\n");
    return {errors, false};
}

}  // namespace tolven
