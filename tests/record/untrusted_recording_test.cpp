// Recordings from anywhere: each fault a crafted file once caused, refused
// with its line and a reason that is safe to print, in bounded time and
// memory; files that are not plain files, read once.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "common/temp_dir.h"
#include "pc/record/recording_format.h"
#include "pc/record/recording_reader.h"
#include "pc/record/replay.h"
#include "programs.h"
#include "zenfold/pc/headless.h"
#include "zenfold/pc/headless_c.h"

namespace {

const std::string kHead = "zfrec 1\nstart 631270800500000 3600\nstep 10000\n";

// What the parser says of `text`, or "" when it takes it.
std::string refusal(std::string_view text) {
    try {
        pc::record::parse_recording(text, "r.zfrec");
        return {};
    } catch (const std::runtime_error& e) {
        return e.what();
    }
}

bool all_printable(const std::string& s) {
    for (unsigned char c : s)
        if (c < 0x20 || c > 0x7E) return false;
    return true;
}

TEST(UntrustedRecording, EachCraftedLineIsRefusedWithItsLineAndReason) {
    const std::string huge_line = "k97" + std::string(10 << 20, ' ') + "\n";
    std::string stacked = kHead + "w\n";
    for (int i = 0; i < 101; ++i) stacked += "= 1000000\n";
    const struct {
        const char* name;
        std::string text;
        const char* message;
    } cases[] = {
        {"a mode past int", kHead + "m99999999999\n", "r.zfrec:4: bad token 'm99999999999'"},
        {"a mode no display has", kHead + "m5\n", "r.zfrec:4: bad token 'm5' (mode 3 or 7)"},
        {"a key past a byte", kHead + "k99999999999999999999\n", "r.zfrec:4: bad token"},
        {"a time past int64", kHead + "k97+9223372036854775807\n", "r.zfrec:4: bad time in"},
        {"an offset past a day", kHead + "z99999999999 c\n", "r.zfrec:4: bad token 'z99999999999'"},
        {"a start past 9999", "zfrec 1\nstart 9223372036854775807 0\n",
         "r.zfrec:2: bad start line"},
        {"a start offset past a day", "zfrec 1\nstart 0 -9223372036854775808\n",
         "r.zfrec:2: bad start line"},
        {"a step of none", "zfrec 1\nstep 0\n", "r.zfrec:2: bad step line"},
        {"a count past the limit", kHead + "t*99999999999\n", "r.zfrec:4: bad count in"},
        {"a repeat for 75 hours", kHead + "w\n= 999999999999\n", "r.zfrec:5: bad repeat count"},
        {"repeats stacked past the calls", stacked, "holds more than 100000000 calls"},
        {"time past a month", kHead + "w+2000000000000 w+2000000000000\n",
         "r.zfrec:4: the recording takes more than"},
        {"a speaker past 16 bits", kHead + "s70000/3\n", "r.zfrec:4: bad token 's70000/3'"},
        {"a mouse past 16 bits", kHead + "e70000,0,0,0\n", "r.zfrec:4: bad token 'e70000,0,0,0'"},
        {"a mouse with a fifth button", kHead + "e8,8,8,0\n", "r.zfrec:4: bad token 'e8,8,8,0'"},
        {"a mouse wheel past 16 bits", kHead + "e8,8,0,-40000\n", "r.zfrec:4: bad token"},
        {"a mouse event cut short", kHead + "e8,8\n", "r.zfrec:4: bad token 'e8,8'"},
        {"a mouse event with more", kHead + "e8,8,0,0,0\n", "r.zfrec:4: bad token"},
        {"a mouse at a negative pixel", kHead + "e-8,8,0,0\n", "r.zfrec:4: bad token"},
        {"a wait that is neither", kHead + "i2\n", "r.zfrec:4: bad token 'i2' (0 or 1)"},
        {"a wait past a month", kHead + "i0+99999999999999\n", "r.zfrec:4: bad time in"},
        {"a mouse that is neither", kHead + "M2\n", "r.zfrec:4: bad token 'M2' (0 or 1)"},
        {"a keystroke past a word", kHead + "K65536\n", "r.zfrec:4: bad token 'K65536'"},
        {"a shift state past a word", kHead + "S-1\n", "r.zfrec:4: bad token 'S-1'"},
        {"a drive with a broken escape", kHead + "d/tmp%G1\n", "r.zfrec:4: bad token"},
        {"a drive with a NUL", kHead + "d/tmp%00x\n", "r.zfrec:4: bad token"},
        {"a mark that names a folder", kHead + "mark sub/dir\n", "r.zfrec:4: a mark's name"},
        {"a mark that climbs out", kHead + "mark ../../x\n", "r.zfrec:4: a mark's name"},
        {"a 10 MB line", kHead + huge_line, "r.zfrec:4: the line is longer than 65536 bytes"},
        {"zeros for ever", std::string(1 << 20, '\0'),
         "r.zfrec is not a recording (no 'zfrec' line)"},
        {"a version line that never ends", "zfrec 1" + std::string(1 << 20, '1'),
         "r.zfrec:1: the line is longer"},
        {"control bytes in a token", kHead + "t \x1b]0;owned\x07\x1b[2J\x1b[31m\n",
         "r.zfrec:4: unknown token '\\x1B]0;owned\\x07\\x1B[2J\\x1B[31m'"},
        {"a backslash that could fake an escape", kHead + "q\\x41\n", "unknown token 'q\\\\x41'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto begin = std::chrono::steady_clock::now();
        const std::string why = refusal(c.text);
        EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(5));
        EXPECT_NE(why.find(c.message), std::string::npos) << pc::record::printable(why);
        EXPECT_TRUE(all_printable(why)) << pc::record::printable(why);
    }
}

TEST(UntrustedRecording, TheLimitsThemselvesAreTaken) {
    for (const std::string& body :
         {std::string("m3 m7 k255+2678400000000 z-86399 z86399 c o0 o1 s65535/255 s0/0\n"),
          std::string("w*1000000\n= 98\nmark a b c.-_~!\nd/a%20b%2A\n")}) {
        SCOPED_TRACE(body);
        EXPECT_EQ(refusal(kHead + body), "");
    }
}

TEST(UntrustedRecording, TheCLibraryReturnsMinusOneForABadFile) {
    test_support::TempDir dir;
    test_support::write_file(dir / "r.zfrec", kHead + "m99999999999\n");
    EXPECT_EQ(pc_headless_replay((dir / "r.zfrec").c_str()), -1);
}

TEST(UntrustedRecording, FilesThatAreNotRecordingsSayWhatTheyAre) {
    test_support::TempDir dir;
    std::filesystem::create_directory(dir / "d.zfrec");
    test_support::write_file(dir / "locked.zfrec", kHead);
    ::chmod((dir / "locked.zfrec").c_str(), 0);
    // A 2 GB hole: the head is looked at before anything else is read.
    const int fd = ::open((dir / "sparse.zfrec").c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, 2LL << 30), 0);
    ::close(fd);
    struct Case {
        std::string file, message;
    };
    std::vector<Case> cases = {
        {"d.zfrec", "d.zfrec is a directory, not a recording"},
        {"none.zfrec", "cannot read the recording " + (dir / "none.zfrec").string() +
                           ": No such file or directory"},
        {"sparse.zfrec", "sparse.zfrec is not a recording (no 'zfrec' line)"},
        // A read that fails is an error, not the end of the file.
        {"/proc/self/mem",
         "cannot read the recording /proc/self/mem at line 1: Input/output error"},
    };
    if (::geteuid() != 0) cases.push_back({"locked.zfrec", "locked.zfrec: Permission denied"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        try {
            pc::record::read_recording(c.file[0] == '/' ? c.file : (dir / c.file).string());
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// A pipe, as a shell's <(gunzip -c r.zfrec.gz) gives one: read once, from
// its start, the writer still at work.
TEST(UntrustedRecording, APipeIsReadOnceAndReplays) {
    int p[2];
    ASSERT_EQ(::pipe(p), 0);
    std::thread writer([fd = p[1]] {
        const std::string text = kHead + "m3\nk97+1500000\n= 2\n";
        for (char c : text) {
            (void)!::write(fd, &c, 1);
            if (c == '\n') std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ::close(fd);
    });
    pc::Headless& h = pc::headless();
    h.replay("/dev/fd/" + std::to_string(p[0]), true);
    writer.join();
    ::close(p[0]);
    EXPECT_THROW(recordtest::keys_program(), pc::ScriptExhausted);
    EXPECT_NE(h.dump().find("aaa"), std::string::npos) << h.dump();
    EXPECT_EQ(h.now_ms(), 4500);
}

TEST(UntrustedRecording, AGoldenRunThatCannotWriteFails) {
    test_support::TempDir dir;
    test_support::write_file(dir / "r.zfrec", kHead + "m3\nk27\n");
    test_support::write_file(dir / "in-the-way", "");
    pc::Headless& h = pc::headless();
    const std::string why = h.golden((dir / "r.zfrec").string(), recordtest::keys_program,
                                     (dir / "in-the-way" / "g").string());
    EXPECT_NE(why.find("cannot create the golden directory"), std::string::npos) << why;
    // A mark that would name a file elsewhere fails the run, from C too.
    test_support::write_file(dir / "m.zfrec", kHead + "m3\nmark sub/dir\nk27\n");
    char said[256];
    EXPECT_EQ(pc_headless_golden((dir / "m.zfrec").c_str(), recordtest::keys_program,
                                 dir.path().c_str(), said, sizeof said),
              1);
    EXPECT_NE(std::string(said).find("m.zfrec:5: a mark's name"), std::string::npos) << said;
}

}  // namespace
