// DOS file search (find first, find next) over the host directory of drive C:.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zenfold/pc/headless.h>
#include <zenfold/pc/services.h>

#include <array>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Block = std::array<std::uint8_t, 43>;
using Names = std::vector<std::string>;

void set_dta(Block& b) {
    pc::Regs r;
    r.ah = 0x1A;
    r.far = b.data();
    pc::int86(0x21, r);
}

// The AX of a failed call, 0 for success.
int find_first(Block& b, const char* path, int attr) {
    set_dta(b);
    pc::Regs r;
    r.ah = 0x4E;
    r.far = const_cast<char*>(path);
    r.set_cx(static_cast<std::uint16_t>(attr));
    pc::int86(0x21, r);
    EXPECT_EQ(r.carry, r.ax() != 0) << path;
    return r.carry ? r.ax() : 0;
}

int find_next(Block& b) {
    set_dta(b);
    pc::Regs r;
    r.ah = 0x4F;
    pc::int86(0x21, r);
    EXPECT_EQ(r.carry, r.ax() != 0);
    return r.carry ? r.ax() : 0;
}

std::string name_of(const Block& b) {
    return reinterpret_cast<const char*>(b.data() + 30);
}

unsigned get16(const Block& b, int at) {
    return b[at] | b[at + 1] << 8;
}

std::time_t local_time(int y, int mo, int d, int h, int mi, int s) {
    std::tm tm{};
    tm.tm_year = y - 1900, tm.tm_mon = mo - 1, tm.tm_mday = d;
    tm.tm_hour = h, tm.tm_min = mi, tm.tm_sec = s;
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

class Find : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "pc-find-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        top = pattern;
        root = top / "drive";
        for (const char* d : {"drive", "drive/SUB", "drive/longdirectory", "drive/.git"})
            fs::create_directory(top / d);
        for (const char* f : {"SHORT.TXT", "README", "readme", "longnamefile.txt", "Long Name.txt",
                              "lower.c", ".hidden", "SUB/INNER.C", "longdirectory/deep.txt"})
            file(f);
        ASSERT_EQ(::mkfifo((root / "pipe").c_str(), 0644), 0);
        pc::headless().set_drive_c(root.string());
    }
    void TearDown() override { fs::remove_all(top); }

    void file(const fs::path& name, std::uintmax_t size = 0) {
        std::ofstream(root / name).put('x');
        fs::resize_file(root / name, size);
    }

    // Every name a search yields, checking that it ends with 18; the
    // error of find first when it fails.
    Names all(const char* path, int attr, int* error = nullptr) {
        Block b{};
        Names names;
        int err = find_first(b, path, attr);
        if (error) *error = err;
        if (err) return names;
        do names.push_back(name_of(b));
        while ((err = find_next(b)) == 0);
        EXPECT_EQ(err, 18) << path;
        EXPECT_EQ(find_next(b), 18) << "after the end, " << path;
        return names;
    }

    fs::path top, root;
};

const Names kFiles{"LONGNA~1.TXT", "LONGNA~2.TXT", "LOWER.C", "README", "README~1", "SHORT.TXT"};

struct Listing {
    const char* path;
    int attr;
    Names names;
};

void PrintTo(const Listing& l, std::ostream* os) {
    *os << l.path << " attr " << l.attr;
}

class FindListing : public Find, public ::testing::WithParamInterface<Listing> {};

TEST_P(FindListing, YieldsTheMatchesInNameOrder) {
    int error = -1;
    EXPECT_EQ(all(GetParam().path, GetParam().attr, &error), GetParam().names);
    EXPECT_EQ(error, 0);
}

// Attribute 0: ordinary files only; hidden (dot-files), system (special
// files) and directories only when their bit is asked for.
INSTANTIATE_TEST_SUITE_P(
    Attributes, FindListing,
    ::testing::Values(Listing{"C:\\*.*", 0x00, kFiles}, Listing{"C:\\*.*", 0x20, kFiles},
                      Listing{"C:\\*.*",
                              0x02,
                              {"HIDDEN~1", "LONGNA~1.TXT", "LONGNA~2.TXT", "LOWER.C", "README",
                               "README~1", "SHORT.TXT"}},
                      Listing{"C:\\*.*",
                              0x10,
                              {"LONGDI~1", "LONGNA~1.TXT", "LONGNA~2.TXT", "LOWER.C", "README",
                               "README~1", "SHORT.TXT", "SUB"}},
                      Listing{"C:\\*.*",
                              0x12,
                              {"GIT~1", "HIDDEN~1", "LONGDI~1", "LONGNA~1.TXT", "LONGNA~2.TXT",
                               "LOWER.C", "README", "README~1", "SHORT.TXT", "SUB"}},
                      Listing{"C:\\*.*",
                              0x04,
                              {"LONGNA~1.TXT", "LONGNA~2.TXT", "LOWER.C", "PIPE", "README",
                               "README~1", "SHORT.TXT"}}));

INSTANTIATE_TEST_SUITE_P(
    Wildcards, FindListing,
    ::testing::Values(Listing{"C:\\*.TXT", 0, {"LONGNA~1.TXT", "LONGNA~2.TXT", "SHORT.TXT"}},
                      Listing{"C:\\*.txt", 0, {"LONGNA~1.TXT", "LONGNA~2.TXT", "SHORT.TXT"}},
                      // No extension given: only names without one.
                      Listing{"C:\\*", 0, {"README", "README~1"}},
                      Listing{"C:\\R*.", 0, {"README", "README~1"}},
                      // '?' also matches the end of a short name.
                      Listing{"C:\\?????.*", 0, {"LOWER.C", "SHORT.TXT"}},
                      Listing{"C:\\s?ort.t*", 0, {"SHORT.TXT"}},
                      Listing{"C:\\longna~2.txt", 0, {"LONGNA~2.TXT"}},
                      Listing{"C:\\*.C", 0, {"LOWER.C"}},
                      // Beyond 8 + 3 characters a pattern is cut.
                      Listing{"C:\\SHORT.TXTX", 0, {"SHORT.TXT"}}));

INSTANTIATE_TEST_SUITE_P(Paths, FindListing,
                         ::testing::Values(Listing{"C:\\SUB\\*.C", 0, {"INNER.C"}},
                                           Listing{"c:\\sub\\*.*", 0, {"INNER.C"}},
                                           Listing{"\\SUB\\*.*", 0, {"INNER.C"}},
                                           Listing{"SUB/*.*", 0, {"INNER.C"}},
                                           Listing{"C:SUB\\*.*", 0, {"INNER.C"}},
                                           Listing{"*.C", 0, {"LOWER.C"}},
                                           Listing{"C:\\LONGDI~1\\*.*", 0, {"DEEP.TXT"}},
                                           Listing{"C:\\SUB\\..\\.\\*.C", 0, {"LOWER.C"}},
                                           Listing{"C:\\SUB\\*.*", 0x10, {".", "..", "INNER.C"}},
                                           Listing{"C:\\SUB", 0x10, {"SUB"}}));

struct Failure {
    const char* path;
    int attr;
    int error;
};

void PrintTo(const Failure& f, std::ostream* os) {
    *os << f.path << " attr " << f.attr;
}

class FindFailure : public Find, public ::testing::WithParamInterface<Failure> {};

TEST_P(FindFailure, ReportsTheDosErrorAndEndsTheBlocksSearch) {
    Block b{};
    ASSERT_EQ(find_first(b, "C:\\*.*", 0), 0);
    EXPECT_EQ(find_first(b, GetParam().path, GetParam().attr), GetParam().error);
    EXPECT_EQ(find_next(b), 18);
}

INSTANTIATE_TEST_SUITE_P(Cases, FindFailure,
                         ::testing::Values(Failure{"C:\\NOPE.*", 0, 2},
                                           // A search sees the aliases, not the host names.
                                           Failure{"C:\\longnamefile.txt", 0, 2},
                                           Failure{"C:\\SUB", 0, 2}, Failure{"C:\\PIPE", 0, 2},
                                           Failure{"C:\\*.*", 0x08, 2}, Failure{"C:\\A.B.C", 0, 2},
                                           Failure{"C:\\", 0, 2}, Failure{"C:\\NODIR\\*.*", 0, 3},
                                           Failure{"A:\\*.*", 0, 3}, Failure{"D:\\*.*", 0, 3},
                                           Failure{"C:\\..\\*.*", 0, 3},
                                           Failure{"C:\\SUB\\..\\..\\drive\\*.*", 0, 3},
                                           Failure{"C:\\SHORT.TXT\\*.*", 0, 3},
                                           Failure{"C:\\S*\\*.*", 0, 3},
                                           Failure{"C:\\\\SUB\\*.*", 0, 3}));

TEST_F(Find, FillsTheFindDataBlock) {
    struct Case {
        const char* name;
        std::uintmax_t size;
        std::time_t mtime;
        mode_t mode;
        int attr;
        unsigned size_field, time, date;
    };
    const Case cases[] = {
        {"PLAIN.DAT", 1234, local_time(2023, 6, 15, 13, 45, 31), 0644, 0x20, 1234,
         13u << 11 | 45 << 5 | 15, 43u << 9 | 6 << 5 | 15},
        {"RO.DAT", 0, local_time(2000, 1, 2, 0, 0, 0), 0444, 0x21, 0, 0, 20u << 9 | 1 << 5 | 2},
        // DOS dates start in 1980; sizes stop at 32 bits.
        {"OLD.DAT", 70000, local_time(1975, 5, 5, 5, 5, 5), 0644, 0x20, 70000, 0, 1 << 5 | 1},
        {"BIG.DAT", 5ull << 30, local_time(2010, 12, 31, 23, 59, 59), 0644, 0x20, 0xFFFFFFFF,
         23u << 11 | 59 << 5 | 29, 30u << 9 | 12 << 5 | 31},
    };
    for (const Case& c : cases) {
        file(c.name, c.size);
        const timespec times[2] = {{c.mtime, 0}, {c.mtime, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, (root / c.name).c_str(), times, 0), 0);
        ::chmod((root / c.name).c_str(), c.mode);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Block b;
        b.fill(0xEE);
        ASSERT_EQ(find_first(b, (std::string("C:\\") + c.name).c_str(), 0), 0);
        EXPECT_EQ(b[21], c.attr);
        EXPECT_EQ(get16(b, 22), c.time);
        EXPECT_EQ(get16(b, 24), c.date);
        EXPECT_EQ(get16(b, 26) | get16(b, 28) << 16, c.size_field);
        EXPECT_EQ(name_of(b), c.name);
        EXPECT_EQ(b[30 + std::string(c.name).size()], 0);
    }
}

TEST_F(Find, TwelveCharacterNameEndsAtTheLastByte) {
    Block b;
    b.fill(0xEE);
    ASSERT_EQ(find_first(b, "C:\\LONGNA~1.TXT", 0), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data() + 30), 13),
              std::string("LONGNA~1.TXT\0", 13));
    EXPECT_EQ(b[21], 0x20);
}

TEST_F(Find, InterleavedSearchesKeepTheirOwnPlace) {
    Block a{}, b{};
    Names got_a, got_b;
    ASSERT_EQ(find_first(a, "C:\\*.*", 0), 0);
    got_a.push_back(name_of(a));
    ASSERT_EQ(find_first(b, "C:\\SUB\\*.*", 0x10), 0);
    got_b.push_back(name_of(b));
    // A copy of a block goes on from where the block stood.
    Block copy = a;
    bool more_a = true, more_b = true;
    while (more_a || more_b) {
        if (more_a && (more_a = find_next(a) == 0)) got_a.push_back(name_of(a));
        if (more_b && (more_b = find_next(b) == 0)) got_b.push_back(name_of(b));
    }
    EXPECT_EQ(got_a, kFiles);
    EXPECT_EQ(got_b, (Names{".", "..", "INNER.C"}));
    ASSERT_EQ(find_next(copy), 0);
    EXPECT_EQ(name_of(copy), kFiles[1]);
}

TEST_F(Find, FollowsLinksOnlyWithinTheDrive) {
    fs::create_directory_symlink(root / "SUB", root / "IN");
    fs::create_directory_symlink(top, root / "OUT");
    EXPECT_EQ(all("C:\\IN\\*.*", 0), Names{"INNER.C"});
    int error = 0;
    all("C:\\OUT\\*.*", 0, &error);
    EXPECT_EQ(error, 3);
}

TEST_F(Find, DriveCFollowsTheHost) {
    pc::headless().set_drive_c((root / "SUB").string());
    EXPECT_EQ(all("C:\\*.*", 0), Names{"INNER.C"});
}

}  // namespace
