// What the browser's printer received: the bytes as they came, and the
// 80 x 66 pages they make as text for the page to show and print.
#pragma once
#include <cstdint>
#include <string>

#include "pc/render/page_layout.h"

namespace pc::web {

class PrintedPages {
public:
    void put(std::uint8_t byte) {
        raw_ += static_cast<char>(byte);
        layout_.put(byte);
    }
    const std::string& raw() const { return raw_; }
    // Every sheet as 66 lines of 80 columns in UTF-8 (the last character
    // struck at a place shows), sheets joined by a form feed.
    std::string pages_text() const;

private:
    std::string raw_;
    render::PageLayout layout_;
};

}  // namespace pc::web
