// The per-line messages of the analysis rules and of the quoted-text scan.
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

}  // namespace tolven
