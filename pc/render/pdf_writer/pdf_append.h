// Adding pages to a PDF that is already there, so that a second printout
// to the same file keeps the first (through libqpdf). Only the writer
// program reads a document it did not make.
#pragma once
#include <string>

namespace pc::render {

// Whether the PDF `bytes` is one pages can be added to; why not when it is
// not (not a PDF, encrypted, damaged beyond reading, a page tree too deep).
bool pdf_to_add_to(const std::string& bytes, std::string* why);

// The pages of the PDF `earlier` followed by those of the PDF `later`.
bool append_pdf(const std::string& earlier, const std::string& later, std::string* out,
                std::string* why);

}  // namespace pc::render
