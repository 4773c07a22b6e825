// A read that fails part way through a file: the messages already written
// stay, and the rest of the report becomes one "Error Reading" line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "report.h"

namespace tolven_test {
namespace {

// Hands out `text` in pieces of at most `piece` bytes, then fails.
class FailingSource : public tolven::Source {
public:
    FailingSource(std::string text, std::size_t piece) : text_(std::move(text)), piece_(piece) {}
    std::size_t read(std::uint8_t* into, std::size_t room) override {
        if (at_ == text_.size()) {
            failed_ = true;
            return 0;
        }
        const std::size_t n = std::min({room, piece_, text_.size() - at_});
        std::memcpy(into, text_.data() + at_, n);
        at_ += n;
        return n;
    }
    bool failed() const override { return failed_; }

private:
    std::string text_;
    std::size_t piece_;
    std::size_t at_ = 0;
    bool failed_ = false;
};

TEST(TolvenReadError, KeepsMessagesAndDropsTheSummary) {
    // Enough text for several buffers, with a message in the first and the
    // last piece that arrive.
    std::string text = "s = \"open;\n";
    text += std::string(300000, 'x') + "\n(\nc = 'x;\n";
    FailingSource in(text, 70000);
    tolven::Sink out;
    const tolven::FileResult result = tolven::report_file(in, "PART.C", false, out);
    EXPECT_TRUE(result.failed);
    EXPECT_EQ(out.text(),
              "\n        Checking PART.C\n\n"
              "Line 0001:  Missing double quote.  Diagnostics now inaccurate.\n"
              "Line 0004:  Missing single quote.  Diagnostics now inaccurate.\n"
              "\nTOLVEN: Error Reading PART.C\n");
}

TEST(TolvenReadError, FailureOnTheFirstRead) {
    FailingSource in("", 1);
    tolven::Sink out;
    const tolven::FileResult result = tolven::report_file(in, "NONE.C", true, out);
    EXPECT_TRUE(result.failed);
    EXPECT_EQ(out.text(),
              "\n        Checking and Analyzing NONE.C\n\n"
              "\nTOLVEN: Error Reading NONE.C\n");
}

}  // namespace
}  // namespace tolven_test
