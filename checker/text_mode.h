// The text states of the block scan, as one value.
#pragma once

#include "isa_namespace.h"
#include "scan_state.h"

namespace tolven::TOLVEN_ISA {

// Indexes the exits of each state in a block (block_walk.h).
enum Mode : unsigned { kOrdinary, kComment, kDouble, kSingle, kLine };

inline Mode mode_of(const scanstate& s) {
    return s.incomment       ? kComment
           : s.indouble      ? kDouble
           : s.insingle      ? kSingle
           : s.inlinecomment ? kLine
                             : kOrdinary;
}
inline void set_mode(scanstate& s, Mode mode) {
    s.incomment = mode == kComment;
    s.indouble = mode == kDouble;
    s.insingle = mode == kSingle;
    s.inlinecomment = mode == kLine;
}

}  // namespace tolven::TOLVEN_ISA
