// The program end to end: output file, help, messages, failures, the source refused as output.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/run_program.h"
#include "common/temp_dir.h"
#include "line_cases.h"
#include "zenfold/maker.h"

namespace {

namespace fs = std::filesystem;
using test_support::read_file;
using test_support::run_program;
using test_support::TempDir;
using test_support::write_file;

constexpr const char* kSuccess = "GRENT: Successful.\n";
constexpr const char* kSameFile = "GRENT: Source and Output File Must be Different Files.\n";
constexpr const char* kNoSource = "GRENT: Unable to open source file.\n";
constexpr const char* kNoOutput = "GRENT: Unable to open output file.\n";
constexpr const char* kReadError = "GRENT: Error Reading Source File.\n";
constexpr const char* kWriteError = "GRENT: Error Writing Output File.\n";

std::vector<std::string> entries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(GrentCli, FormattedSourceGivesItsReference) {
    TempDir dir;
    fs::copy_file(fs::path(GRENT_FIXTURES) / "sample.c", dir / "sample.c");
    const auto run = run_program("grent", {"sample.c", "sample.ref"}, dir.path());
    EXPECT_EQ(run.output, kSuccess);
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(read_file(dir / "sample.ref"), read_file(fs::path(GRENT_FIXTURES) / "sample.c.out"));
}

// Each case also starts from a longer stale output, which must be emptied.
TEST(GrentCli, OutputIsHeaderThenKeptLines) {
    TempDir dir;
    for (const auto& c : grent_test::line_cases()) {
        SCOPED_TRACE(c.name);
        write_file(dir / "src.c", c.source);
        write_file(dir / "out.txt", std::string(c.kept.size() + 200, 'S'));
        const auto run = run_program("grent", {"src.c", "out.txt"}, dir.path());
        EXPECT_EQ(run.output, kSuccess);
        EXPECT_EQ(run.exit_status, 0);
        EXPECT_EQ(read_file(dir / "out.txt"), "GRENT Output File for SRC.C.\n\n" + c.kept);
    }
}

TEST(GrentCli, HeaderUpperCasesTheNameButTheFileIsOpenedAsGiven) {
    TempDir dir;
    fs::create_directory(dir / "Src");
    write_file(dir / "Src" / "m\xc3\xa9x_1.c", "int x;\n");
    const auto run = run_program("grent", {"Src/m\xc3\xa9x_1.c", "Out.txt"}, dir.path());
    EXPECT_EQ(run.output, kSuccess);
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"Out.txt", "Src"}));
    EXPECT_EQ(read_file(dir / "Out.txt"), "GRENT Output File for SRC/M\xc3\xa9X_1.C.\n\nint x;\n");
}

TEST(GrentCli, WrongArgumentCountShowsHelp) {
    const std::vector<std::vector<std::string>> arg_lists{
        {}, {"a.c"}, {"a.c", "b", "c"}, {"a.c", "b", "c", "d"}};
    for (const auto& args : arg_lists) {
        SCOPED_TRACE(std::to_string(args.size()) + " arguments");
        TempDir dir;
        write_file(dir / "a.c", "int a;\n");
        const auto run = run_program("grent", args, dir.path());
        EXPECT_EQ(run.exit_status, 1);
        EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"a.c"});

        std::vector<std::string> lines;
        std::istringstream text(run.output);
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        ASSERT_EQ(lines.size(), 13u) << run.output;
        EXPECT_EQ(run.output.back(), '\n');
        EXPECT_EQ(lines[0], "");
        EXPECT_TRUE(lines[1].starts_with("    ") && lines[1][4] != ' ') << lines[1];
        for (int i = 2; i <= 6; ++i) {
            EXPECT_TRUE(lines[i].size() > 1 && lines[i][0] == ' ' && lines[i][1] != ' ')
                << lines[i];
        }
        EXPECT_EQ(lines[7], "    Call Grent like:");
        EXPECT_EQ(lines[8], "");
        EXPECT_EQ(lines[9], "    GRENT <source> <output>");
        EXPECT_EQ(lines[10], "");
        EXPECT_EQ(lines[11], std::string("  Version 1.1  ") + zf::maker::kCopyright);
        EXPECT_EQ(lines[12], "           Quillmere Software");
    }
}

struct FailureCase {
    std::string name;
    std::function<void(const TempDir&)> setup;
    std::vector<std::string> args;
    std::string message;
    std::vector<std::string> files_after;  // the directory's entries afterwards
};

TEST(GrentCli, FailuresAreReportedWithStatusOne) {
    const std::vector<FailureCase> cases{
        {"MissingSource", [](auto&) {}, {"none.c", "out"}, kNoSource, {}},
        {"SourceIsDirectory",
         [](auto& d) { fs::create_directory(d / "dir"); },
         {"dir", "out"},
         kNoSource,
         {"dir"}},
        {"OutputDirectoryMissing",
         [](auto& d) { write_file(d / "a.c", "a\n"); },
         {"a.c", "missing/out"},
         kNoOutput,
         {"a.c"}},
        {"OutputIsDirectory",
         [](auto& d) {
             write_file(d / "a.c", "a\n");
             fs::create_directory(d / "dir");
         },
         {"a.c", "dir"},
         kNoOutput,
         {"a.c", "dir"}},
        {"EmptyNames", [](auto&) {}, {"", "out"}, kNoSource, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        c.setup(dir);
        const auto run = run_program("grent", c.args, dir.path());
        EXPECT_EQ(run.output, c.message);
        EXPECT_EQ(run.exit_status, 1);
        EXPECT_EQ(entries(dir.path()), c.files_after);
    }
}

// Writes that fail as on a full disk: /dev/full, and a file past the 16 MB
// size limit run_program sets.
TEST(GrentCli, WriteErrorIsReported) {
    struct Case {
        const char* name;
        std::string source;
        const char* output;
    };
    const Case cases[] = {
        {"DevFull", "a\n", "/dev/full"},
        {"FileSizeLimit", std::string(17 << 20, 'x') + "\n", "out"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.output == std::string("/dev/full") && ::access("/dev/full", W_OK) != 0) continue;
        TempDir dir;
        write_file(dir / "a.c", c.source);
        const auto run = run_program("grent", {"a.c", c.output}, dir.path());
        EXPECT_EQ(run.output, kWriteError);
        EXPECT_EQ(run.exit_status, 1);
    }
}

// A reader that goes away mid-copy is a failed write like any other, not
// a silent death by signal.
TEST(GrentCli, WriteErrorOnAClosedPipeIsReported) {
    TempDir dir;
    write_file(dir / "a.c", std::string(4 << 20, 'x') + "\n");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    const int reader = ::open((dir / "pipe").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    // Takes the header, then leaves while the copy is still far from done.
    std::jthread leaver([reader] {
        pollfd ready{reader, POLLIN, 0};
        if (::poll(&ready, 1, 10000) == 1) {
            char chunk[64];
            [[maybe_unused]] const ssize_t got = ::read(reader, chunk, sizeof chunk);
        }
        ::close(reader);
    });
    const auto run = run_program("grent", {"a.c", "pipe"}, dir.path());
    leaver.join();
    EXPECT_EQ(run.output, kWriteError);
    EXPECT_EQ(run.exit_status, 1);
}

// The copy is complete and the output whole, so the run succeeded even if
// its message could not be shown.
TEST(GrentCli, LostSuccessMessageStillExitsZero) {
    if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    TempDir dir;
    write_file(dir / "a.c", "a\n b\n");
    const std::string command = "cd '" + dir.path().string() + "' && '" +
                                test_support::bin_path("grent") + "' a.c out >/dev/full";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(read_file(dir / "out"), "GRENT Output File for A.C.\n\na\n");
}

// Reading a process's own memory at address 0 fails with an I/O error.
TEST(GrentCli, ReadErrorIsReported) {
    if (::access("/proc/self/mem", R_OK) != 0) GTEST_SKIP() << "no /proc/self/mem";
    TempDir dir;
    const auto run = run_program("grent", {"/proc/self/mem", "out"}, dir.path());
    EXPECT_EQ(run.output, kReadError);
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_EQ(read_file(dir / "out"), "GRENT Output File for /PROC/SELF/MEM.\n\n");
}

struct SameFileCase {
    std::string name;
    std::function<void(const TempDir&)> setup;
    std::function<std::vector<std::string>(const TempDir&)> args;
};

TEST(GrentCli, SameFileIsRefusedAndLeftUntouched) {
    const std::string source = "int kept;\n  dropped;\n";
    auto none = [](auto&) {};
    auto fixed = [](std::vector<std::string> a) { return [a](auto&) { return a; }; };
    const std::vector<SameFileCase> cases{
        {"SameName", none, fixed({"x.c", "x.c"})},
        // Upper-cased names are compared, even where the file system tells them apart.
        {"OtherCase", none, fixed({"x.c", "X.C"})},
        {"DotSlash", none, fixed({"./x.c", "x.c"})},
        {"ThroughParent", none, fixed({"x.c", "sub/../x.c"})},
        {"RelativeAndAbsolute", none,
         [](auto& d) {
             return std::vector<std::string>{"x.c", (d / "x.c").string()};
         }},
        {"HardLink", [](auto& d) { fs::create_hard_link(d / "x.c", d / "h.c"); },
         fixed({"x.c", "h.c"})},
        {"SymlinkAsOutput", [](auto& d) { fs::create_symlink("x.c", d / "s.c"); },
         fixed({"x.c", "s.c"})},
        {"SymlinkAsSource", [](auto& d) { fs::create_symlink("x.c", d / "s.c"); },
         fixed({"s.c", "x.c"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        write_file(dir / "x.c", source);
        fs::create_directory(dir / "sub");
        c.setup(dir);
        const auto before = entries(dir.path());
        const auto run = run_program("grent", c.args(dir), dir.path());
        EXPECT_EQ(run.output, kSameFile);
        EXPECT_EQ(run.exit_status, 1);
        EXPECT_EQ(read_file(dir / "x.c"), source);
        EXPECT_EQ(entries(dir.path()), before);
    }
}

}  // namespace
