// Quoted text after a spliced line, a byte at a time.
#pragma once

#include <cstddef>
#include <cstdint>

#include "isa_namespace.h"
#include "rules.h"
#include "scan_state.h"
#include "sink.h"

namespace tolven::TOLVEN_ISA {

// Goes on from d[i], counting its newlines, with the state's runs of
// backslashes as they stand there. Returns the index after the byte that
// ended the quoted text, or n if it is still open. A newline looks back two
// bytes through a pointer to it, so at i of 0 or 1 the look-back reaches
// into the history that lies before d rather than wrapping the unsigned
// index.
inline std::size_t quoted(scanstate& s, Sink& out, const std::uint8_t* d, std::size_t i,
                          std::size_t n) {
    const std::uint8_t quote = s.indouble ? '"' : '\'';
    for (; i < n; ++i) {
        const std::uint8_t* here = d + i;
        const std::uint8_t c = *here;
        if (c == quote) {
            if (s.backslashes % 2 == 0) {
                s.indouble = false;
                s.insingle = false;
                return i + 1;
            }
            s.backslashes = 0;
        } else if (c == '\\') {
            ++s.backslashes;
        } else if (c == '\n') {
            if (here[-1] == '\\') {
                --s.backslashes;  // a spliced line: the backslash goes with it
            } else if (here[-1] == '\r' && here[-2] == '\\') {
                s.backslashes = s.backslashes_before_cr - 1;
            } else {
                missing_quote(s, out);
                ++s.lineno;
                return i + 1;
            }
            ++s.lineno;
        } else {
            if (c == '\r') s.backslashes_before_cr = s.backslashes;
            s.backslashes = 0;
        }
    }
    return n;
}

}  // namespace tolven::TOLVEN_ISA
