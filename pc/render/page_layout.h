// A printer of the time laying out the bytes it receives: 80 columns and
// 66 lines a page, code page 437. Pages are kept as the characters struck
// at each place, so that overstrikes (backspace, carriage return) survive.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace pc::render {

struct Strike {
    std::uint8_t row, col, code;
};

struct Page {
    std::vector<Strike> strikes;  // in the order they were printed
};

class PageLayout {
public:
    static constexpr int kColumns = 80;
    static constexpr int kLines = 66;

    void put(std::uint8_t byte);
    void put(std::string_view bytes) {
        for (unsigned char b : bytes) put(b);
    }

    // Pages ended by a form feed or by printing past the last line.
    const std::vector<Page>& finished() const { return done_; }
    const Page& current() const { return cur_; }
    // What a sheet would show now: the finished pages and the current one
    // when anything is on it; at least one page.
    std::vector<const Page*> sheets() const;

private:
    void next_line();
    void end_page();

    std::vector<Page> done_;
    Page cur_;
    int row_ = 0, col_ = 0;
    // The page just filled up and the paper is at the top of the next
    // one: a form feed now feeds no blank sheet.
    bool at_fresh_top_ = false;
};

}  // namespace pc::render
