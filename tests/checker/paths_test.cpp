// The block scanner must give exactly what the one-character scan gives,
// in every variant and wherever buffer and block ends fall.
#include <gtest/gtest.h>

#include <string>

#include "random_text.h"
#include "scan_paths.h"

namespace tolven_test {
namespace {

struct Split {
    std::size_t chunk;
    std::size_t piece;
};

constexpr Split kSplits[] = {{1, 1}, {2, 3}, {3, 2}, {63, 7}, {64, 64}, {65, 1000}, {4096, 4096}};

// In both modes, with and without "//" comments.
void expect_same(const std::string& text, const std::string& what) {
    for (const tolven::ScanSettings settings :
         {tolven::ScanSettings{false, false}, tolven::ScanSettings{true, false},
          tolven::ScanSettings{false, true}, tolven::ScanSettings{true, true}}) {
        const ScanRun plain = run_plain(text, settings);
        for (const tolven::Isa isa : tolven::usable_isas()) {
            for (const Split split : kSplits) {
                const ScanRun fast = run_fast(text, settings, isa, split.chunk, split.piece);
                const std::string where = what + " analyze=" + std::to_string(settings.analyze) +
                                          " lines=" + std::to_string(settings.line_comments) +
                                          " isa=" + std::to_string(static_cast<int>(isa)) +
                                          " chunk=" + std::to_string(split.chunk);
                ASSERT_EQ(plain.messages, fast.messages) << where;
                ASSERT_EQ(plain.state, fast.state) << where;
            }
        }
    }
}

TEST(TolvenPaths, AgreeOnRandomText) {
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        expect_same(random_c_text(seed, 1 + seed % 400), "seed " + std::to_string(seed));
    }
}

TEST(TolvenPaths, AgreeAtEveryBlockOffset) {
    // The same short text behind every amount of padding crosses each block
    // and buffer boundary at each of its bytes.
    const std::string text = "for(;;)\"a\\\"\\\n\"'\\\\'/*/ */*/x[1;]{(;}}for\r\n";
    for (std::size_t pad = 0; pad < 130; ++pad) {
        expect_same(std::string(pad, ' ') + text, "pad " + std::to_string(pad));
    }
}

TEST(TolvenPaths, AgreeOnBackslashRunsAcrossBlocks) {
    // Runs of backslashes inside quoted text longer than a block, ending in
    // a quote, a newline or a spliced line (with and without a carriage
    // return), odd and even, behind every amount of padding: the escapes
    // carry from block to block and buffer to buffer.
    for (const std::size_t run : {63, 64, 65, 130}) {
        for (const char* end : {"\"x\"\n", "\nx\n", "\r\nx\"\n", "\n\"\n"}) {
            const std::string body =
                "s = \"" + std::string(run, '\\') + end + "'" + std::string(run + 1, '\\') + end;
            for (std::size_t pad = 0; pad < 70; pad += 3) {
                expect_same(std::string(pad, ' ') + body,
                            "run " + std::to_string(run) + " pad " + std::to_string(pad));
            }
        }
    }
}

TEST(TolvenPaths, AgreeOnLongRuns) {
    // Runs of blocks long enough to fill the vector variants' byte counters
    // many times over, in comments and in ordinary text.
    std::string lines;
    for (int i = 0; i < 40000; ++i) lines += "{[(\n";
    const std::string texts[] = {
        "/*" + std::string(200000, '\n') + "*/x\n",
        std::string(200000, '(') + std::string(100000, '}'),
        lines,
        "/*" + lines + "*/" + lines,
    };
    for (const std::string& text : texts) {
        for (const bool analyze : {false, true}) {
            const ScanRun plain = run_plain(text, analyze);
            for (const tolven::Isa isa : tolven::usable_isas()) {
                const ScanRun fast =
                    run_fast(text, analyze, isa, tolven::FastScanner::kDefaultChunk, text.size());
                EXPECT_EQ(plain.state, fast.state) << static_cast<int>(isa);
                EXPECT_EQ(plain.messages, fast.messages) << static_cast<int>(isa);
            }
        }
    }
}

TEST(TolvenPaths, AgreeOnNestingPastAMillion) {
    // Open counts past a million and then past two, deeper than the
    // analysis fast path counts in place, and back down to 0, with
    // semicolons and other events on the way.
    constexpr int kDepth = 2100000;
    for (const std::string open : {"(", "[", "{"}) {
        const char close = open == "(" ? ')' : open == "[" ? ']' : '}';
        std::string text;
        for (int i = 0; i < kDepth; ++i) text += i % 1000 == 0 ? open + ";\n" : open;
        for (int i = 0; i < kDepth; ++i)
            text += i % 1000 == 0 ? std::string(1, close) + "[]\n" : std::string(1, close);
        text += "for (i = 0; i < 2; ++i) { f(a[i]); }\n)]}";
        for (const bool analyze : {false, true}) {
            const ScanRun plain = run_plain(text, analyze);
            for (const tolven::Isa isa : tolven::usable_isas()) {
                const ScanRun fast =
                    run_fast(text, analyze, isa, tolven::FastScanner::kDefaultChunk, text.size());
                EXPECT_EQ(plain.state, fast.state) << open << static_cast<int>(isa);
                EXPECT_EQ(plain.messages, fast.messages) << open << static_cast<int>(isa);
            }
        }
    }
}

}  // namespace
}  // namespace tolven_test
