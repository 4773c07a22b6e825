// The copy loop with buffers of every size, and its read and write failures.
#include "copy_lines.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/temp_dir.h"
#include "line_cases.h"

namespace {

// Owns one descriptor for the length of a test.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

class GrentCopyLines : public ::testing::Test {
protected:
    grent::CopyStatus copy(const std::string& source, std::size_t buffer_size) {
        test_support::write_file(dir_ / "in", source);
        Fd in(::open((dir_ / "in").c_str(), O_RDONLY));
        Fd out(::open((dir_ / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600));
        std::vector<char> buffer(buffer_size);
        return grent::copy_lines(in.get(), out.get(), buffer);
    }
    std::string output() const { return test_support::read_file(dir_ / "out"); }

    test_support::TempDir dir_;
};

// Buffers far shorter than a line must still give whole lines, and the
// program's own block size must see the same. Byte-sized reads are kept to
// the smaller cases, to keep the test quick.
TEST_F(GrentCopyLines, AnyBufferSizeCopiesWholeLines) {
    const struct {
        std::size_t buffer;
        std::size_t largest_case;
    } runs[] = {{1, 1000},     {2, 1000},        {99, 200000},
                {100, 200000}, {4096, SIZE_MAX}, {grent::copy_block_size, SIZE_MAX}};
    for (const auto& run : runs) {
        SCOPED_TRACE("buffer of " + std::to_string(run.buffer));
        std::string source;
        std::string kept;
        for (const auto& c : grent_test::line_cases()) {
            if (c.source.size() > run.largest_case) continue;
            if (!c.source.empty() && c.source.back() != '\n') continue;  // keep lines apart
            source += c.source;
            kept += c.kept;
        }
        ASSERT_EQ(copy(source, run.buffer), grent::CopyStatus::ok);
        EXPECT_EQ(output(), kept);
    }
}

TEST_F(GrentCopyLines, ReportsReadFailure) {
    Fd not_readable(::open((dir_ / "w").c_str(), O_WRONLY | O_CREAT, 0600));
    Fd out(::open((dir_ / "out").c_str(), O_WRONLY | O_CREAT, 0600));
    std::vector<char> buffer(64);
    EXPECT_EQ(grent::copy_lines(not_readable.get(), out.get(), buffer),
              grent::CopyStatus::read_failed);
}

TEST_F(GrentCopyLines, ReportsWriteFailure) {
    test_support::write_file(dir_ / "in", "kept\n");
    Fd in(::open((dir_ / "in").c_str(), O_RDONLY));
    std::vector<char> buffer(64);
    Fd not_writable(::open((dir_ / "in").c_str(), O_RDONLY));
    EXPECT_EQ(grent::copy_lines(in.get(), not_writable.get(), buffer),
              grent::CopyStatus::write_failed);

    Fd full(::open("/dev/full", O_WRONLY));
    if (full.get() < 0) GTEST_SKIP() << "no /dev/full";
    Fd again(::open((dir_ / "in").c_str(), O_RDONLY));
    EXPECT_EQ(grent::copy_lines(again.get(), full.get(), buffer), grent::CopyStatus::write_failed);
}

}  // namespace
