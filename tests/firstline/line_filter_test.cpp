// The line filter fed in blocks of every size and alignment.
#include "line_filter.h"

#include <gtest/gtest.h>

#include <string>

#include "line_cases.h"

namespace {

// Feeds `source` in blocks of `block` bytes, the first block `first` bytes long.
std::string filter_in_blocks(std::string source, std::size_t first, std::size_t block) {
    grent::LineFilter filter;
    std::string kept;
    std::size_t pos = 0;
    std::size_t size = first;
    while (pos < source.size()) {
        size = std::min(size, source.size() - pos);
        kept.append(source.data() + pos, filter.filter(source.data() + pos, size));
        pos += size;
        size = block;
    }
    return kept;
}

TEST(GrentLineFilter, KeepsWholeLinesThatStartWithNonBlank) {
    for (const auto& c : grent_test::line_cases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(filter_in_blocks(c.source, c.source.size(), c.source.size()), c.kept);
    }
}

// A line's verdict must carry across block ends wherever they fall.
TEST(GrentLineFilter, BlockBoundariesDoNotMatter) {
    for (const auto& c : grent_test::line_cases()) {
        if (c.source.size() > 1000) continue;  // the split loop is quadratic
        SCOPED_TRACE(c.name);
        for (std::size_t first = 0; first <= c.source.size(); ++first) {
            SCOPED_TRACE("first block " + std::to_string(first));
            ASSERT_EQ(filter_in_blocks(c.source, first, c.source.size()), c.kept);
        }
        for (std::size_t block : {1, 2, 3, 7}) {
            SCOPED_TRACE("blocks of " + std::to_string(block));
            ASSERT_EQ(filter_in_blocks(c.source, block, block), c.kept);
        }
    }
}

TEST(GrentLineFilter, LongLinesAcrossManySmallBlocks) {
    for (const auto& c : grent_test::line_cases()) {
        if (c.source.size() <= 1000) continue;
        SCOPED_TRACE(c.name);
        for (std::size_t block : {1, 99, 100, 4096}) {
            SCOPED_TRACE("blocks of " + std::to_string(block));
            ASSERT_EQ(filter_in_blocks(c.source, block, block), c.kept);
        }
    }
}

}  // namespace
