// The current drive and DOS file searches through a find-data block.
#include <gtest/gtest.h>
#include <zenfold/pc/headless.h>
#include <zenfold/pc/services.h>

#include <cstring>
#include <string>
#include <vector>

#include "dir/dir_fixture.h"
#include "zenfold/dir.h"

namespace {

using Names = std::vector<std::string>;

struct Found {
    int first;    // dirfirst's result
    Names names;  // every name the search gave
    int last;     // the dirnext result that ended it
};

// The name dirfirst leaves in the block is stored before dirnext is asked for another, so a search
// with one match still yields that name. When dirfirst fails, names stays empty and last stays 0.
// The limit of 100 names ends a search that never reports its end; last is then 0, which a caller
// expecting 18 notices.
Found search(const char* dir, const char* pattern, int attr) {
    zf::FindData block;
    Found f{zf::dirfirst(dir, &block, pattern, attr), {}, 0};
    if (f.first != 0) return f;
    do f.names.push_back(block.name());
    while ((f.last = zf::dirnext(dir, &block, pattern, attr)) == 0 && f.names.size() < 100);
    return f;
}

class Search : public dirtest::DriveC {
protected:
    // SUB has to exist before INNER.C can be written into it. The files are made out of
    // alphabetical order, while the expected lists below are sorted.
    void SetUp() override {
        DriveC::SetUp();
        mkdir("SUB");
        for (const char* f : {"GAMMA", "ALPHA.TXT", "BETA.C", "SUB/INNER.C"}) touch(f);
    }
};

// Drives count from 0 for A, so C is 2.
TEST(Drive, IsC) {
    pc::headless();
    EXPECT_EQ(zf::getdrive(), 2);
}

// The results are DOS error codes: 2 for no matching file, 3 for a path that does not exist, and
// 18 for no more files.
struct SearchCase {
    const char* dir;
    const char* pattern;
    int attr;
    int first;
    Names names;
};

TEST_F(Search, FindsWhatDirectoryPatternAndAttributeSelect) {
    // Attribute 0x10 adds directories to the ordinary files instead of selecting directories
    // alone. In a subdirectory that brings in "." and "..", which the root does not have.
    const SearchCase cases[] = {
        {"C:", "*.*", 0, 0, {"ALPHA.TXT", "BETA.C", "GAMMA"}},
        {"C:", "*.*", 0x10, 0, {"ALPHA.TXT", "BETA.C", "GAMMA", "SUB"}},
        {"C:", "*.TXT", 0, 0, {"ALPHA.TXT"}},
        {"C:", "BETA.C", 0, 0, {"BETA.C"}},
        {"", "*.*", 0, 0, {"ALPHA.TXT", "BETA.C", "GAMMA"}},
        {"C:\\SUB", "*.*", 0, 0, {"INNER.C"}},
        {"C:\\SUB", "*.*", 0x10, 0, {".", "..", "INNER.C"}},
        {"C:", "*.XYZ", 0, 2, {}},
        {"C:\\NOPE", "*.*", 0, 3, {}},
        {"A:", "*.*", 0, 3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dir) + " " + c.pattern + " attr " + std::to_string(c.attr));
        const Found f = search(c.dir, c.pattern, c.attr);
        EXPECT_EQ(f.first, c.first);
        EXPECT_EQ(f.names, c.names);
        // A search that failed at once never called dirnext, so its last holds no DOS result.
        if (f.first == 0) {
            EXPECT_EQ(f.last, 18);
        }
    }
}

TEST_F(Search, StaysAtEighteenAfterTheEnd) {
    zf::FindData block;
    ASSERT_EQ(zf::dirfirst("C:", &block, "BETA.C", 0), 0);
    // BETA.C matches one file, so the first dirnext is already past the end, and asking again must
    // not restart the search.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(zf::dirnext("C:", &block, "BETA.C", 0), 18);
}

TEST_F(Search, FillsTheBlockAsDosLaysItOut) {
    test_support::write_file(root / "SIZED.DAT", std::string(1234, 'x'));
    zf::FindData block;
    // With the block filled beforehand, the size and the name's terminating null can only be right
    // if the search wrote them.
    std::memset(block.bytes, 0xEE, sizeof block.bytes);
    ASSERT_EQ(zf::dirfirst("C:", &block, "SIZED.DAT", 0), 0);
    EXPECT_EQ(block.bytes[21] & 0x20, 0x20);  // archive
    // The size is stored low byte first: 1234 is 0x04D2, so byte 26 holds 0xD2 and byte 27 holds
    // 0x04.
    EXPECT_EQ(block.bytes[26] | block.bytes[27] << 8, 1234);
    EXPECT_STREQ(block.name(), "SIZED.DAT");
}

// Each step makes its own block the transfer area, so searches in their
// own blocks go on independently, whatever moved the area in between.
TEST_F(Search, InterleavedSearchesKeepApart) {
    zf::FindData a, b;
    unsigned char elsewhere[43] = {};
    auto move_area = [&] {
        pc::Regs r;
        // DOS function 1Ah sets the transfer area, the place where find calls put their 43-byte
        // result.
        r.ah = 0x1A;
        r.far = elsewhere;
        pc::int86(0x21, r);
    };
    ASSERT_EQ(zf::dirfirst("C:", &a, "*.*", 0), 0);
    ASSERT_EQ(zf::dirfirst("C:\\SUB", &b, "*.*", 0x10), 0);
    Names got_a{a.name()}, got_b{b.name()};
    // Each search has three names and its first is already taken, so two rounds collect the rest
    // and two more run past the end.
    for (int i = 0; i < 4; ++i) {
        move_area();
        if (zf::dirnext("C:", &a, "*.*", 0) == 0) got_a.push_back(a.name());
        move_area();
        if (zf::dirnext("C:\\SUB", &b, "*.*", 0x10) == 0) got_b.push_back(b.name());
    }
    EXPECT_EQ(got_a, (Names{"ALPHA.TXT", "BETA.C", "GAMMA"}));
    EXPECT_EQ(got_b, (Names{".", "..", "INNER.C"}));
    // The file name begins at byte 30 of a find block, so any result put here would make this zero
    // byte nonzero.
    EXPECT_EQ(elsewhere[30], 0) << "a search wrote outside its own block";
}

// "." + "\." * 62 is 125 characters, "C:" + "\." * 62 is 126; both name the
// root, and with "*.*" they come to 128 and 129 characters.
std::string dots(const char* head, int n) {
    std::string s = head;
    for (int i = 0; i < n; ++i) s += "\\.";
    return s;
}

TEST_F(Search, PathBufferHoldsAtMost128Characters) {
    struct Case {
        std::string dir, pattern;
        int first;
    };
    // The last case shows that an overlong pattern is refused even behind a short directory.
    const Case cases[] = {
        {dots(".", 62), "*.*", 0},
        {dots("C:", 62), "*.*", 3},
        {dots("C:", 2000), "*.*", 3},
        {"C:", std::string(300, '?'), 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dir.size() + c.pattern.size()) + " characters");
        zf::FindData block;
        EXPECT_EQ(zf::dirfirst(c.dir.c_str(), &block, c.pattern.c_str(), 0), c.first);
    }
}

// The 129-character path is refused although DOS would find its files;
// the block then holds no search, not the one it held before.
TEST_F(Search, RefusedPathEndsTheBlocksSearch) {
    const std::string dir = dots("C:", 62);
    const std::string path = dir + "\\*.*";
    zf::FindData probe;
    pc::Regs r;
    r.ah = 0x1A;
    r.far = &probe;
    pc::int86(0x21, r);
    // Clearing the registers also leaves the attribute at 0, so function 4Eh looks for ordinary
    // files. Unless DOS accepts this path, the 3 expected below could come from DOS and not from
    // the length check.
    r = {};
    r.ah = 0x4E;
    r.far = const_cast<char*>(path.c_str());
    pc::int86(0x21, r);
    ASSERT_FALSE(r.carry) << "DOS itself finds files on the long path";

    zf::FindData block;
    // This leaves ALPHA.TXT in the block with BETA.C still to come, so a refusal that left the
    // block alone would show up in both checks at the end.
    ASSERT_EQ(zf::dirfirst("C:", &block, "*.*", 0), 0);
    EXPECT_EQ(zf::dirfirst(dir.c_str(), &block, "*.*", 0), 3);
    EXPECT_STREQ(block.name(), "");
    EXPECT_EQ(zf::dirnext(dir.c_str(), &block, "*.*", 0), 18);
}

}  // namespace
