// What makes the order program's printout one whole page.
#pragma once
#include <string>

namespace monkey {

struct PageKind {
    bool order_form;  // the order form, or else the mailing list application
    bool surveyed;    // with the survey's answers, or space to write them
};

// Empty when `printed` is one whole page of `kind`; else what is wrong
// with it. A whole page is plain text (printable characters and tabs),
// every line feed followed by a carriage return, the line feeds the form
// has, and one form feed, at the very end.
std::string page_faults(const std::string& printed, PageKind kind);

}  // namespace monkey
