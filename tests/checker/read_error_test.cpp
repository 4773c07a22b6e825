// A read that fails part way through a file: the messages already written
// stay, and the rest of the report becomes one "Error Reading" line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "fast_scanner.h"
#include "report.h"
#include "scan_paths.h"

namespace tolven_test {
namespace {

// Hands out `text` in pieces of at most `piece` bytes, then fails (or,
// with `fails` false, ends).
class FailingSource : public tolven::Source {
public:
    FailingSource(std::string text, std::size_t piece, bool fails = true)
        : text_(std::move(text)), piece_(piece), fails_(fails) {}
    std::size_t read(std::uint8_t* into, std::size_t room) override {
        if (at_ == text_.size()) {
            failed_ = fails_;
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
    bool fails_;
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
    const tolven::FileResult result = tolven::report_file(in, "PART.C", {}, out);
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
    const tolven::FileResult result = tolven::report_file(in, "NONE.C", {true, false}, out);
    EXPECT_TRUE(result.failed);
    EXPECT_EQ(out.text(),
              "\n        Checking and Analyzing NONE.C\n\n"
              "\nTOLVEN: Error Reading NONE.C\n");
}

// The scan of one stream starts from a fresh state, keeping only the mode,
// and says whether it reached the end of the file.
TEST(TolvenReadError, ScanfileTellsEndFromFailure) {
    const std::string text = "for (a; b) {\n  s = \"x;\n  f(1;\n";
    for (const bool fails : {false, true}) {
        FailingSource in(text, 5, fails);
        tolven::Sink out;
        tolven::scanstate s;
        s.analyze = true;
        s.lineno = 7;  // left over from an earlier file
        s.parens = 3;
        s.incomment = true;
        EXPECT_EQ(tolven::scanfile(in, s, out), !fails);
        const ScanRun plain = run_plain(text, true);
        EXPECT_EQ(out.text(), plain.messages);
        if (!fails) {
            EXPECT_EQ(describe(s), plain.state);
        }
    }
}

// In chunks, a read that fails ends the scan where a scan in order would
// meet it: the messages of the bytes before it, and false.
TEST(TolvenReadError, InChunksAsInOrder) {
    std::string text;
    for (int i = 0; i < 400; ++i) {
        text += i % 7 == 0   ? "s = \"open;\n"
                : i % 5 == 0 ? "/* (\n"
                : i % 5 == 1 ? "*/ f(x;\n"
                             : "{ a[i]; }\n";
    }
    for (const bool analyze : {false, true}) {
        for (std::size_t fail_at = 0; fail_at < text.size(); fail_at += 97) {
            FailingSource in_order(text.substr(0, fail_at), 1000);
            tolven::Sink expected;
            tolven::scanstate s;
            s.analyze = analyze;
            ASSERT_FALSE(tolven::scanfile(in_order, s, expected));
            for (const unsigned workers : {0u, 3u}) {
                MemorySource in(text, fail_at);
                const ChunkRun chunked = run_chunked(in, analyze, chunk_plan(256, 300, workers));
                EXPECT_FALSE(chunked.ok) << fail_at;
                EXPECT_EQ(chunked.messages, expected.text()) << fail_at << " analyze " << analyze;
            }
        }
    }
}

}  // namespace
}  // namespace tolven_test
