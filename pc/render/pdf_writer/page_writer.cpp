#include "pc/render/pdf_writer/page_writer.h"

#include <unistd.h>

#include <functional>
#include <vector>

#include "pc/render/pdf_pages.h"
#include "pc/render/pdf_writer/pdf_append.h"

namespace pc::render {
namespace {

// The earlier document is read whole into memory, and by libqpdf.
constexpr std::size_t kLargest = std::size_t{64} << 20;

std::size_t hash_of(const std::string& s) {
    return std::hash<std::string_view>{}(s);
}

}  // namespace

std::size_t PageWriter::upto(bool last) const {
    const std::size_t finished = layout_.finished().size();
    // The page begun, or a blank sheet when nothing at all was printed.
    return last ? layout_.sheets().size() : finished;
}

bool PageWriter::check(std::string* why) {
    if (!file_.open_locked(kLargest, why)) return false;
    if (std::string what; !file_.bytes().empty() && !pdf_to_add_to(file_.bytes(), &what)) {
        *why = file_.shown() + ": " + what + "; it is left as it is";
        file_.close();
        return false;
    }
    base_ = file_.bytes();
    left_size_ = base_.size(), left_hash_ = hash_of(base_);
    known_ = true;
    file_.close();
    return true;
}

bool PageWriter::write(bool last, std::string* why) {
    const std::size_t to = upto(last);
    if (to <= written_) return true;
    if (!file_.open_locked(kLargest, why)) return false;
    const std::string& now = file_.bytes();
    if (!known_ || now.size() != left_size_ || hash_of(now) != left_hash_) {
        // Someone else added to it (or changed it): ours go after theirs.
        if (std::string what; !now.empty() && !pdf_to_add_to(now, &what)) {
            *why = file_.shown() + ": " + what + "; it is left as it is";
            file_.close();
            return false;
        }
        base_ = now;
        from_ = written_;
    }
    const std::vector<const Page*> sheets = layout_.sheets();
    const std::vector<const Page*> ours(sheets.begin() + static_cast<std::ptrdiff_t>(from_),
                                        sheets.begin() + static_cast<std::ptrdiff_t>(to));
    std::string pages, doc;
    bool ok = pdf_bytes(ours, paper_, &pages, why);
    if (ok && base_.empty())
        doc = std::move(pages);
    else if (ok)
        ok = append_pdf(base_, pages, &doc, why);
    if (!ok) *why = file_.shown() + ": " + *why;
    // Nothing ends the writer halfway through the rewrite, a time limit
    // neither: the file is read and the document made.
    alarm(0);
    ok = ok && file_.replace(doc, why);
    file_.close();
    if (!ok) return false;
    left_size_ = doc.size(), left_hash_ = hash_of(doc);
    known_ = true;
    written_ = to;
    return true;
}

int PageWriter::drop(bool last) {
    const int n = unwritten(last);
    written_ = upto(last);
    known_ = false;  // the next write goes after whatever the file holds
    return n;
}

}  // namespace pc::render
