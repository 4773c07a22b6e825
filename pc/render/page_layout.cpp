#include "pc/render/page_layout.h"

namespace pc::render {

void PageLayout::end_page() {
    done_.push_back(std::move(cur_));
    cur_ = Page{};
    row_ = 0;
}

void PageLayout::next_line() {
    at_fresh_top_ = false;
    if (++row_ < kLines) return;
    end_page();
    at_fresh_top_ = true;
}

void PageLayout::put(std::uint8_t byte) {
    switch (byte) {
        case '\n':
            next_line();
            return;
        case '\r':
            col_ = 0;
            return;
        case '\f':
            if (at_fresh_top_ && cur_.strikes.empty()) {
                at_fresh_top_ = false;
                col_ = 0;
                return;
            }
            end_page();  // a new sheet starts at its left edge
            col_ = 0;
            at_fresh_top_ = false;
            return;
        case '\t':
            col_ = col_ >= kColumns ? kColumns : (col_ / 8 + 1) * 8;
            return;
        case '\b':
            if (col_ > 0) --col_;
            return;
        default:
            break;
    }
    if (byte < 0x20 || byte == 0x7F) return;  // other controls mean nothing here
    if (col_ >= kColumns) {
        col_ = 0;
        next_line();
    }
    if (byte != ' ' && byte != 0xFF)
        cur_.strikes.push_back(
            {static_cast<std::uint8_t>(row_), static_cast<std::uint8_t>(col_), byte});
    at_fresh_top_ = false;
    ++col_;
}

std::vector<const Page*> PageLayout::sheets() const {
    std::vector<const Page*> out;
    for (const Page& p : done_) out.push_back(&p);
    if (!cur_.strikes.empty() || out.empty()) out.push_back(&cur_);
    return out;
}

}  // namespace pc::render
