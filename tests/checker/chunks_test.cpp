// A file checked in chunks, on threads or not, must give exactly what the
// one-character scan gives, wherever the chunks begin and end: in comments,
// in quoted text, in spliced lines, inside long lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "random_text.h"
#include "scan_paths.h"

namespace tolven_test {
namespace {

struct Cut {
    std::uint64_t chunk;
    std::size_t piece;
    unsigned workers;
};

// With `whole`, the chunks must take the whole file.
void expect_same(const std::string& text, const std::string& what, const Cut& cut,
                 std::size_t cap = std::size_t{1} << 18, bool whole = true) {
    for (const tolven::ScanSettings settings :
         {tolven::ScanSettings{false, false}, tolven::ScanSettings{true, false},
          tolven::ScanSettings{false, true}, tolven::ScanSettings{true, true}}) {
        const ScanRun plain = run_plain(text, settings);
        const ChunkRun chunked =
            run_chunked(text, settings, chunk_plan(cut.chunk, cut.piece, cut.workers, cap));
        const std::string where = what + " analyze=" + std::to_string(settings.analyze) +
                                  " lines=" + std::to_string(settings.line_comments) +
                                  " chunk=" + std::to_string(cut.chunk) +
                                  " piece=" + std::to_string(cut.piece) +
                                  " workers=" + std::to_string(cut.workers);
        ASSERT_TRUE(chunked.ok) << where;
        ASSERT_EQ(plain.messages, chunked.messages) << where;
        ASSERT_EQ(plain.state, chunked.state) << where;
        if (whole) {
            ASSERT_EQ(chunked.chunked, text.size()) << where;
        }
    }
}

std::string real_sources() {
    std::string all;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(TOLVEN_FIXTURES) / "real")) {
        std::ifstream in(entry.path(), std::ios::binary);
        all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return all;
}

TEST(TolvenChunks, AgreeOnRandomText) {
    constexpr Cut kCuts[] = {{1, 1, 0}, {7, 9, 0}, {64, 64, 2}, {100, 300, 3}};
    for (std::uint32_t seed = 1; seed <= 150; ++seed) {
        const std::string text = random_c_text(seed, 1 + seed * 3);
        for (const Cut& cut : kCuts) expect_same(text, "seed " + std::to_string(seed), cut);
    }
}

TEST(TolvenChunks, AgreeOnRealSourcesAtEveryChunkStart) {
    // Chunk sizes around a few hundred bytes put chunk starts on every kind
    // of place in real code; CR LF line ends too.
    const std::string text = real_sources();
    std::string crlf;
    for (const char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    for (std::uint64_t chunk = 150; chunk < 700; chunk += 37) {
        expect_same(text, "real", {chunk, chunk, 0});
        expect_same(crlf, "real crlf", {chunk, chunk + 5, 0});
    }
    std::string big;
    while (big.size() < 2000000) big += text;
    expect_same(big, "real, large", {1 << 16, (1 << 16) + 8192, 3});
}

TEST(TolvenChunks, AgreeWhereBothStartsDiffer) {
    // A chunk start inside a comment or not: the comment may end in a
    // string's "*/", end in a line of its own, never end, or end after a
    // spliced string; and lines longer than a chunk leave chunks empty.
    const std::string texts[] = {
        "/* a\nb */ x = \"*/ (\";\n(\n" + std::string(50, 'y') + "\n*/ [\n",
        "x = \"a */\n y\" ; /*\n ( \n*/ {\n}\n",
        "/*\n" + std::string(300, '(') + "\n" + std::string(300, ')') + "\n",
        "s = \"a\\\n b */ c\\\r\n d\";\n/* \n*/ f(\n",
        std::string(500, 'x') + "\n/*" + std::string(400, '\n') + "*/'\n\"\n" +
            std::string(300, ';'),
        "for\n(i;;)\n{ for (;\n;\n) {[\n; }\n",
    };
    for (const std::string& text : texts) {
        for (std::uint64_t chunk = 1; chunk < 80; ++chunk) {
            expect_same(text, text.substr(0, 20), {chunk, chunk, 0});
        }
        expect_same(text, text.substr(0, 20), {5, 7, 3});
    }
}

TEST(TolvenChunks, TooManyMessagesGoOnInOrder) {
    // More messages or events than a chunk may keep: that chunk is scanned
    // in order, with the same result.
    std::string text;
    for (int i = 0; i < 3000; ++i) text += i % 3 == 0 ? "'\n" : i % 3 == 1 ? "(;\n" : "\"x\n";
    for (const unsigned workers : {0u, 3u}) {
        expect_same(text, "dense", {512, 600, workers}, 200, false);
        expect_same(text, "dense", {512, 600, workers}, 40000);
    }
    EXPECT_LT(run_chunked(text, true, chunk_plan(512, 600, 0, 200)).chunked, text.size());
}

TEST(TolvenChunks, AChunkThatOverflowsCostsOnlyItself) {
    // A comment of lines with one apostrophe each: the chunks that start
    // inside it would, had they started in ordinary text, keep a message for
    // every line, more than they may. They alone go in order; the code after
    // the comment still goes in chunks.
    std::string comment = "/*\n";
    for (int i = 0; i < 300; ++i) comment += "it's\n";
    comment += "*/\n";
    std::string code;
    while (code.size() < 60000) code += "int f(void) { return g(a[1], 2); }\n";
    const std::string text = comment + code;
    expect_same(text, "overflowing comment", {256, 256, 0}, 2000, false);
    expect_same(text, "overflowing comment", {256, 256, 3}, 2000, false);
    for (const bool analyze : {false, true}) {
        const ChunkRun chunked = run_chunked(text, analyze, chunk_plan(256, 256, 0, 2000));
        EXPECT_GE(chunked.chunked, code.size() - 256) << analyze;
        EXPECT_LT(chunked.chunked, text.size()) << analyze;
    }
}

TEST(TolvenChunks, LinesLongerThanAChunkMayRunGoOnInOrder) {
    // Spliced lines without end and a text without newlines: a chunk that
    // cannot find its end near enough leaves the rest to the scan in order.
    std::string spliced = "s = \"";
    for (int i = 0; i < 2000; ++i) spliced += "ab(\\\n";
    const std::string texts[] = {"x\n" + spliced + "\n(\n", std::string(5000, '{') + "\n;"};
    for (const std::string& text : texts) {
        for (const bool analyze : {false, true}) {
            const ScanRun plain = run_plain(text, analyze);
            const ChunkRun chunked =
                run_chunked(text, analyze, chunk_plan(100, 100, 2, 1 << 18, 500));
            EXPECT_TRUE(chunked.ok);
            EXPECT_EQ(plain.messages, chunked.messages);
            EXPECT_EQ(plain.state, chunked.state);
            EXPECT_LT(chunked.chunked, 100u);
        }
    }
}

TEST(TolvenChunks, ShortAndEmptyFiles) {
    for (const std::string text : {"", "\n", "x", "/*", "(\n'"}) {
        expect_same(text, "short", {4, 4, 0});
        expect_same(text, "short", {4, 4, 2});
    }
}

TEST(TolvenChunks, DefaultPlanOnlyForLargeFiles) {
    const tolven::ParallelPlan plan = tolven::default_parallel_plan();
    EXPECT_GE(plan.chunks.piece, plan.chunks.chunk);
    if (plan.workers == 0) GTEST_SKIP() << "one processor: always in order";
    EXPECT_FALSE(tolven::worth_parallel(100000, plan));
    EXPECT_TRUE(tolven::worth_parallel(std::uint64_t{200} << 20, plan));
}

}  // namespace
}  // namespace tolven_test
