// Each allocation in turn made to fail: the chunks and the program fall
// back or report a read error, and never give a wrong result.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <string>

#include "command_line.h"
#include "common/temp_dir.h"
#include "expected_report.h"
#include "failing_new.h"
#include "scan_paths.h"

namespace tolven_test {

using test_support::TempDir;
using test_support::write_file;
namespace {

// A sink onto a temporary file, which needs no memory of its own, read back.
class FileSink {
public:
    FileSink() : file_(std::tmpfile()), sink_(file_) {}
    ~FileSink() { std::fclose(file_); }
    tolven::Sink& sink() { return sink_; }
    std::string text() {
        sink_.flush();
        std::fflush(file_);
        std::rewind(file_);
        std::string all;
        char piece[4096];
        for (std::size_t got; (got = std::fread(piece, 1, sizeof piece, file_)) != 0;) {
            all.append(piece, got);
        }
        return all;
    }

private:
    std::FILE* file_;
    tolven::Sink sink_;
};

std::string sample() {
    std::string one;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(TOLVEN_FIXTURES) / "real")) {
        std::ifstream in(entry.path(), std::ios::binary);
        one.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    one += "int f(void) { g(1; } /* it's\n*/ 'x\n\"y\n";
    return one;
}

struct Outcome {
    bool threw = false;
    std::string messages;
    std::string state;
    tolven::ChunkStats stats;
};

Outcome chunked(const std::string& text, const tolven::ScanSettings& settings,
                const tolven::ParallelPlan& plan, long fail_at) {
    MemorySource in(text);
    FileSink out;
    Outcome o;
    tolven::scanstate s;
    s.set(settings);
    fail_allocation(fail_at);
    try {
        tolven::scan_parallel(in, s, out.sink(), plan, &o.stats);
    } catch (const std::bad_alloc&) {
        o.threw = true;
    }
    fail_allocation(-1);
    o.messages = out.text();
    o.state = describe(s);
    return o;
}

TEST(TolvenAllocationFailure, AChunkThatFailsCostsOnlyItself) {
    const std::string text = sample();
    // On this thread alone, so that every allocation is counted and can fail.
    const tolven::ParallelPlan plan = chunk_plan(2048, 2048, 0, 1500);
    for (const tolven::ScanSettings settings :
         {tolven::ScanSettings{false, false}, tolven::ScanSettings{true, true}}) {
        const ScanRun plain = run_plain(text, settings);
        const long before = allocations_made();
        const Outcome whole = chunked(text, settings, plan, -1);
        const long allocations = allocations_made() - before;
        ASSERT_FALSE(whole.threw);
        ASSERT_EQ(whole.messages, plain.messages);
        int fell_back = 0;
        for (long i = 0; i < allocations; ++i) {
            const Outcome o = chunked(text, settings, plan, i);
            if (o.threw) {
                // Only the scanner the fall-backs use, made before anything
                // is scanned, may fail the whole scan.
                EXPECT_EQ(o.messages, "") << i;
                continue;
            }
            ASSERT_EQ(o.messages, plain.messages) << "allocation " << i;
            ASSERT_EQ(o.state, plain.state) << "allocation " << i;
            ASSERT_EQ(o.stats.bytes + o.stats.in_order, text.size()) << i;
            // Without memory for the chunks' scanners and results, the whole
            // file goes in order; a failure inside a chunk costs that chunk.
            if (o.stats.bytes != 0 && o.stats.in_order > whole.stats.in_order) {
                ++fell_back;
                EXPECT_LE(o.stats.in_order - whole.stats.in_order, 2 * plan.chunks.chunk) << i;
            }
        }
        EXPECT_GT(fell_back, 0);
    }
}

TEST(TolvenAllocationFailure, ProgramReportsOrSaysItCouldNotRead) {
    TempDir dir;
    write_file(dir / "t.c", "int f(void) { g(1; }\n'\n");
    const std::string name = (dir / "t.c").string();
    const char* const argv[] = {"tolven", "/A", name.c_str()};
    FileSink normal_out;
    const int normal_status = tolven::run_tolven(3, argv, normal_out.sink());
    const std::string normal = normal_out.text();
    const std::string error_line = "\nTOLVEN: Error Reading " + tolven::shown_name(name) + "\n";
    const long before = allocations_made();
    {
        FileSink out;
        tolven::run_tolven(3, argv, out.sink());
    }
    const long allocations = allocations_made() - before;
    ASSERT_GT(allocations, 0);
    for (long i = 0; i < allocations; ++i) {
        FileSink out;
        fail_allocation(i);
        const int status = tolven::run_tolven(3, argv, out.sink());
        fail_allocation(-1);
        const std::string text = out.text();
        if (text == normal) {
            EXPECT_EQ(status, normal_status);
            continue;
        }
        EXPECT_EQ(status, 1) << i;
        ASSERT_GE(text.size(), error_line.size()) << i;
        const std::size_t cut = text.size() - error_line.size();
        EXPECT_EQ(text.substr(cut), error_line) << i;
        EXPECT_EQ(normal.compare(0, cut, text, 0, cut), 0) << i;
    }
}

}  // namespace
}  // namespace tolven_test
