// Printed pages as a PDF: the printer's grid of 10 characters an inch and
// 6 lines an inch on Letter or A4 paper, the text as real text.
#pragma once
#include <string>
#include <vector>

#include "pc/render/page_layout.h"
#include "pc/render/paper.h"

namespace pc::render {

// Writes the pages as one PDF to the open file `fd` (not closed).
bool write_pdf(const std::vector<const Page*>& pages, Paper paper, int fd, std::string* why);
// The same PDF as bytes in memory.
bool pdf_bytes(const std::vector<const Page*>& pages, Paper paper, std::string* out,
               std::string* why);

}  // namespace pc::render
