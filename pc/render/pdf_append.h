// Adding pages to a PDF that is already there, so that a second printout
// to the same file keeps the first (through libqpdf).
#pragma once
#include <string>

namespace pc::render {

// Whether `bytes` is a PDF that can be read; why not when it is not.
bool readable_pdf(const std::string& bytes, std::string* why);

// Writes to `out_path` the pages of the PDF `earlier` followed by those of
// the PDF file `later_path`.
bool append_pdf(const std::string& earlier, const std::string& later_path,
                const std::string& out_path, std::string* why);

}  // namespace pc::render
