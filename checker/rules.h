// The per-line messages of the analysis rules and of the quoted-text scan.
#pragma once

#include "scan_state.h"
#include "sink.h"

namespace tolven {

// The per-line messages of the analysis, in the order of their texts
// (rules.cpp). "Open" ones show the count still open, "extra" ones the
// excess of closers.
enum class Diagnostic {
    function_start_open_parens,
    function_end_open_parens,
    block_start_open_parens,
    block_end_open_parens,
    extra_close_parens,
    semicolon_open_parens,
    function_start_open_brackets,
    function_end_open_brackets,
    block_start_open_brackets,
    block_end_open_brackets,
    extra_close_brackets,
    semicolon_open_brackets,
    extra_close_brace,
    for_extra_semicolons,
    for_without_two_semicolons,
};

// Writes `d` for the current line and resets the counter it reported, so
// that one stray character is reported once rather than at every
// character after it.
void diagnose(scanstate& s, Diagnostic d, Sink& out);

// Writes the missing-quote message for the open quoted text at a newline,
// closes that text and counts the error.
void missing_quote(scanstate& s, Sink& out);

}  // namespace tolven
