// This run's pages and the file they go to: each write adds the pages
// finished since the last one after what the file holds then, so that
// another printer's pages, added meanwhile, stay where they are.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "pc/render/page_layout.h"
#include "pc/render/paper.h"
#include "pc/render/pdf_writer/target_file.h"

namespace pc::render {

class PageWriter {
public:
    PageWriter(std::string path, Paper paper) : file_(std::move(path)), paper_(paper) {}

    // Whether the file can take pages: a regular file that is empty or a
    // PDF that pages can be added to.
    bool check(std::string* why);
    void put(std::string_view bytes) { layout_.put(bytes); }
    // Pages not in the file yet: the finished ones, with `last` the one begun.
    int unwritten(bool last) const { return static_cast<int>(upto(last) - written_); }
    int written() const { return static_cast<int>(written_); }
    bool write(bool last, std::string* why);
    // The unwritten pages are given up; how many.
    int drop(bool last);

private:
    std::size_t upto(bool last) const;

    TargetFile file_;
    Paper paper_;
    PageLayout layout_;
    // The document our pages go after, and the first of ours not in it.
    std::string base_;
    std::size_t from_ = 0, written_ = 0;
    // What our last write left in the file: as long as the file holds just
    // that, the document is made again from `base_` and all our pages.
    bool known_ = false;
    std::size_t left_size_ = 0, left_hash_ = 0;
};

}  // namespace pc::render
