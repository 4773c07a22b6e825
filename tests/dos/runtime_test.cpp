// The runtime's extras, handle I/O in text and binary mode, and finding
// files and the current directory on drive C:.
#include <ctime>
#include <filesystem>
#include <fstream>

#include "dos/dos_test_support.h"
#include "zenfold/dos/io.h"
#include "zenfold/dos/stdlib.h"
#include "zenfold/dos/string.h"
#include "zenfold/dos/sys/stat.h"

namespace {

TEST(DosRuntime, NumbersAsText) {
    struct Case {
        long value;
        int radix;
        const char* itoa_text;
        const char* ltoa_text;
    };
    // The columns differ only for -1 in radix 16: itoa shows the 16 bits of a DOS int, ltoa the 32
    // bits of a DOS long, however wide the host's own types are. In radix 10 a minus sign is
    // written instead.
    const Case cases[] = {
        {255, 16, "ff", "ff"},
        {-1, 16, "ffff", "ffffffff"},
        {-42, 10, "-42", "-42"},
        {5, 2, "101", "101"},
        {0, 8, "0", "0"},
        {35, 36, "z", "z"},
        {-32768, 10, "-32768", "-32768"},
    };
    for (const auto& c : cases) {
        char buffer[40];
        EXPECT_STREQ(itoa(static_cast<int>(c.value), buffer, c.radix), c.itoa_text) << c.value;
        EXPECT_STREQ(ltoa(c.value, buffer, c.radix), c.ltoa_text) << c.value;
    }
    char buffer[40];
    EXPECT_STREQ(ultoa(4294967295UL, buffer, 10), "4294967295");
    // A refused radix must still return a string, an empty one: EXPECT_STREQ would fail on a null
    // pointer.
    EXPECT_STREQ(itoa(7, buffer, 1), "") << "no radix 1";
}

// The width decides where a bit comes round. 0x80000001 turned left by 1 puts bit 31 into bit 0
// and gives 3; 0x8001 turned left by 4 in 16 bits gives 0x0010 plus the 8 that came round, 0x0018.
// Rotating in a wider host type would lose that.
TEST(DosRuntime, RotationsOn32And16Bits) {
    EXPECT_EQ(_lrotl(0x80000001UL, 1), 0x00000003UL);
    EXPECT_EQ(_lrotr(0x00000003UL, 1), 0x80000001UL);
    EXPECT_EQ(_lrotl(0x12345678UL, 32), 0x12345678UL);
    EXPECT_EQ(_rotl(0x8001u, 4), 0x0018u);
    EXPECT_EQ(_rotr(0x0018u, 4), 0x8001u);
}

TEST(DosRuntime, RandomStaysInRange) {
    randomize();
    for (int i = 0; i < 200; ++i) {
        const int r = random(7);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 7);
    }
    // An empty range has no remainder to take, so 0 has to be answered without dividing.
    EXPECT_EQ(random(0), 0);
}

TEST(DosRuntime, CaseBlindStrings) {
    // An array, not a pointer to a literal, because the three calls below change it in place, each
    // working on what the last one left.
    char s[] = "MiXed 1";
    EXPECT_STREQ(strupr(s), "MIXED 1");
    EXPECT_STREQ(strlwr(s), "mixed 1");
    EXPECT_STREQ(strrev(s), "1 dexim");
    EXPECT_EQ(stricmp("Hello", "hELLO"), 0);
    // Compared byte by byte, 'a' (0x61) would come after 'A' (0x41) and the result would be
    // positive; only with case ignored does c against D decide it.
    EXPECT_LT(stricmp("abc", "ABD"), 0);
    EXPECT_EQ(strnicmp("ABCx", "abcy", 3), 0);
    EXPECT_NE(strcmpi("a", "b"), 0);
}

// The far forms reach the machine's memory through MK_FP as well.
TEST(DosRuntime, FarStringAndMemoryForms) {
    pc::headless().reset();
    static const char cells[] = {'F', 0x1E, 'a', 0x1E, 'r', 0x1E};
    // A text row is 80 cells of two bytes, character then attribute, so offset 160 is the first
    // cell of row 1. The six bytes fill columns 0 to 2, and the attribute read back below is that
    // of the 'r'.
    _fmemcpy(MK_FP(0xB800, 160), cells, sizeof cells);
    EXPECT_EQ(pc::headless().row_text(1).substr(0, 3), "Far");
    EXPECT_EQ(at(1, 2).attr, 0x1E);
    char far* buffer = static_cast<char far*>(MK_FP(0x5000, 0));
    _fstrcpy(buffer, "old");
    _fstrcat(buffer, " days");
    EXPECT_EQ(_fstrlen(buffer), 8u);
    EXPECT_EQ(_fstrcmp(buffer, "old days"), 0);
    // Overwrites just "old" and leaves the rest, so the eight bytes compared next show that the
    // fill stopped at its count.
    _fmemset(buffer, 'x', 3);
    EXPECT_EQ(_fmemcmp(buffer, "xxx days", 8), 0);
}

// Gives each test its own host directory as drive C:. The names mix upper and lower case so that
// lookups have to ignore it, and the contents are 1, 2 and 3 bytes long so that a size tells which
// file was found.
class DosDrive : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("zfdos_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that stopped before TearDown may have left; a stray file would change
        // the listings and counts that the tests compare exactly.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "Sub");
        std::ofstream(dir / "one.txt") << "1";
        std::ofstream(dir / "TWO.TXT") << "22";
        std::ofstream(dir / "Sub" / "deep.dat") << "333";
        pc::headless().reset();
        pc::headless().set_drive_c(dir.string());
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

TEST_F(DosDrive, TextModeTranslatesLineEndsBinaryDoesNot) {
    int h = open("C:\\NOTES.TXT", O_CREAT | O_WRONLY | O_TRUNC | O_TEXT, S_IREAD | S_IWRITE);
    ASSERT_GE(h, 0);
    // The count returned is the caller's 4 bytes, although 6 reach the disk once each line feed
    // has gained its carriage return.
    EXPECT_EQ(write(h, "a\nb\n", 4), 4);
    close(h);
    std::ifstream disk(dir / "NOTES.TXT", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(disk), {}), "a\r\nb\r\n");

    char buffer[16] = {};
    h = open("notes.txt", O_RDONLY);  // text by default, any case
    ASSERT_GE(h, 0);
    // Six bytes on the disk come back as 4, the carriage returns dropped. The buffer was zeroed,
    // so the text ends properly for the comparison below.
    EXPECT_EQ(read(h, buffer, sizeof buffer), 4);
    EXPECT_STREQ(buffer, "a\nb\n");
    close(h);
    h = _open("NOTES.TXT", O_RDONLY | O_BINARY);
    EXPECT_EQ(filelength(h), 6);
    EXPECT_EQ(_read(h, buffer, sizeof buffer), 6);
    EXPECT_EQ(lseek(h, 1, SEEK_SET), 1);
    EXPECT_EQ(eof(h), 0);
    _close(h);
    EXPECT_LT(open("D:\\X", O_RDONLY), 0) << "no drive D:";
}

// The other compiler's handle calls: DOS error codes, counts through
// pointers, and the bytes as they are on the disk.
TEST_F(DosDrive, DosHandleCallsGiveDosErrors) {
    int h = -1;
    ASSERT_EQ(_dos_creat("C:\\DATA.BIN", _A_NORMAL, &h), 0u);
    unsigned n = 0;
    EXPECT_EQ(_dos_write(h, "a\nb", 3, &n), 0u);
    EXPECT_EQ(n, 3u);
    EXPECT_EQ(_dos_close(h), 0u);
    EXPECT_EQ(std::filesystem::file_size(dir / "DATA.BIN"), 3u) << "binary: no CR added";

    char buffer[8] = {};
    ASSERT_EQ(_dos_open("data.bin", O_RDONLY, &h), 0u);
    EXPECT_EQ(_dos_read(h, buffer, sizeof buffer, &n), 0u);
    EXPECT_EQ(n, 3u);
    EXPECT_STREQ(buffer, "a\nb");
    // Reading at the end is no error: the call still returns 0, and only the count of 0 tells the
    // caller to stop.
    EXPECT_EQ(_dos_read(h, buffer, sizeof buffer, &n), 0u);
    EXPECT_EQ(n, 0u) << "at the end";
    EXPECT_EQ(_dos_close(h), 0u);

    struct Error {
        const char* what;
        unsigned (*call)();
        unsigned code;
    };
    // The lambdas capture nothing, so they convert to the plain function pointer in Error. ONE.TXT
    // is one.txt on the disk, so the second case also needs the check for an existing file to
    // ignore case.
    const Error errors[] = {
        {"a file not there",
         [] {
             int x;
             return _dos_open("NONE.DAT", O_RDONLY, &x);
         },
         2u},
        {"a file that exists, created new",
         [] {
             int x;
             return _dos_creatnew("ONE.TXT", _A_NORMAL, &x);
         },
         0x50u},
        {"a closed handle",
         [] {
             unsigned count;
             char b[2];
             return _dos_read(999, b, 2, &count);
         },
         6u},
        {"closed twice", [] { return _dos_close(999); }, 6u},
    };
    for (const Error& e : errors) EXPECT_EQ(e.call(), e.code) << e.what;
}

TEST_F(DosDrive, FindFirstAndNextWithBothBlocks) {
    struct ffblk f;
    std::vector<std::string> names;
    // findfirst and findnext return 0 for a match, so done stays 0 while there are names. The mask
    // of 0 asks for plain files, and one.txt comes back in capitals.
    for (int done = findfirst("*.TXT", &f, 0); !done; done = findnext(&f))
        names.push_back(f.ff_name);
    EXPECT_EQ(names, (std::vector<std::string>{"ONE.TXT", "TWO.TXT"}));
    ASSERT_EQ(findfirst("TWO.TXT", &f, 0), 0);
    EXPECT_EQ(f.ff_fsize, 2);
    EXPECT_EQ(findfirst("NONE.*", &f, 0), -1);

    struct find_t t;
    ASSERT_EQ(_dos_findfirst("*.*", _A_SUBDIR, &t), 0u);
    std::vector<std::string> all{t.name};
    while (_dos_findnext(&t) == 0) all.push_back(t.name);
    EXPECT_EQ(all, (std::vector<std::string>{"ONE.TXT", "SUB", "TWO.TXT"}));
    // The loop above has already used up the search with one failing call; asking once more must
    // fail again with the same code.
    EXPECT_EQ(_dos_findnext(&t), 18u) << "no more files";
}

TEST_F(DosDrive, CurrentDirectory) {
    char cwd[MAXPATH];
    EXPECT_EQ(getdisk(), 2);
    EXPECT_STREQ(getcwd(cwd, sizeof cwd), "C:\\");
    // Everything from here to the failed chdir runs in SUB. That failure must leave the directory
    // alone: the first ".." then reaches the root, and the second has nowhere to go.
    ASSERT_EQ(chdir("sub"), 0);
    EXPECT_STREQ(getcwd(cwd, sizeof cwd), "C:\\SUB");
    struct ffblk f;
    ASSERT_EQ(findfirst("*.DAT", &f, 0), 0) << "relative to the current directory";
    EXPECT_STREQ(f.ff_name, "DEEP.DAT");
    EXPECT_EQ(chdir("C:\\NOWHERE"), -1);
    EXPECT_EQ(chdir(".."), 0);
    EXPECT_EQ(chdir(".."), -1) << "never above the root";
    // "C:\" needs four bytes with its terminator, so a buffer of 3 is refused.
    EXPECT_EQ(getcwd(cwd, 3), nullptr);
}

// The C library's streams under DOS names: found on drive C: in any case,
// relative to its current directory, as open() finds them; the bytes are
// the C library's own (no CR LF).
TEST_F(DosDrive, StdioFilesTakeDosPaths) {
    ASSERT_EQ(chdir("SUB"), 0);
    FILE* f = fopen("C:\\SUB\\LIST.TXT", "w");
    ASSERT_NE(f, nullptr);
    fprintf(f, "a\n");
    fclose(f);
    std::ifstream disk(dir / "Sub" / "LIST.TXT", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(disk), {}), "a\n");
    f = fopen("list.txt", "a");  // the current directory, any case
    ASSERT_NE(f, nullptr);
    fputs("b\n", f);
    fclose(f);
    f = fopen("deep.dat", "rb");
    ASSERT_NE(f, nullptr) << "an existing file of another case";
    EXPECT_EQ(fgetc(f), '3');
    fclose(f);
    EXPECT_EQ(access("\\ONE.TXT", 0), 0);
    EXPECT_EQ(access("C:\\", 0), 0) << "the root";
    // From SUB one ".." is the root, so the second would leave the drive.
    EXPECT_EQ(access("..\\..", 0), -1);
    EXPECT_NE(access("NONE.TXT", 0), 0);
    struct stat st;
    ASSERT_EQ(stat("..\\two.txt", &st), 0);
    EXPECT_EQ(st.st_size, 2);
    char tmp[L_tmpnam];
    ASSERT_NE(tmpnam(tmp), nullptr);
    EXPECT_EQ(std::string(tmp).find_first_of("/\\"), std::string::npos) << tmp;
    // Takes the bare temporary name, which therefore lands in SUB. Now that a file has it, the
    // next tmpnam has to choose another.
    ASSERT_EQ(rename("LIST.TXT", tmp), 0);
    EXPECT_EQ(access(tmp, 0), 0);
    EXPECT_NE(std::string(tmpnam(nullptr)), tmp) << "one that is not there";
    EXPECT_EQ(remove(tmp), 0);
    // Only deep.dat is left: rename moved LIST.TXT rather than copying it, and asking tmpnam for a
    // name created no file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "Sub"), {}), 1);
    EXPECT_EQ(fopen("D:\\X.TXT", "w"), nullptr);
    EXPECT_EQ(fopen("..\\..\\X.TXT", "w"), nullptr) << "never above the root";
}

TEST(DosRuntime, DosDateAndTimeAsUnixSeconds) {
    // The fields run year, day, month, and in the next line minute, hour, hundredths, second: 15
    // June 1990, 13:30:45.
    struct date d = {1990, 15, 6};
    struct time t = {30, 13, 0, 45};
    const long at = dostounix(&d, &t);
    const std::time_t now = at;
    std::tm tm{};
    ASSERT_NE(localtime_r(&now, &tm), nullptr);
    EXPECT_EQ(tm.tm_year, 90);
    EXPECT_EQ(tm.tm_mon, 5);
    EXPECT_EQ(tm.tm_mday, 15);
    EXPECT_EQ(tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec, 13 * 3600 + 30 * 60 + 45);
    struct date back;
    struct time tb;
    // One day and one minute later, so 16 June and minute 31, with the seconds kept.
    unixtodos(at + 86400L + 60, &back, &tb);
    EXPECT_EQ(back.da_year, 1990);
    EXPECT_EQ(back.da_mon, 6);
    EXPECT_EQ(back.da_day, 16);
    EXPECT_EQ(tb.ti_min, 31);
    EXPECT_EQ(tb.ti_sec, 45);
    EXPECT_EQ(tb.ti_hund, 0);
}

// Standard output reopened on a file is the file, whatever the host's
// descriptor was; in a child, so that the test's own output stays.
TEST_F(DosDrive, FreopenedStandardOutputIsTheFile) {
    // The child's exit status carries the result: 2 if freopen failed, 3 if the text showed up on
    // the machine's screen, 0 if it did not. The fflush comes before write because write bypasses
    // the stream's buffer, and its line feed would otherwise land ahead of the printed text.
    EXPECT_EXIT(
        {
            pc::headless().set_stdout_console(true);
            if (!freopen("C:\\OUT.TXT", "w", stdout)) std::_Exit(2);
            printf("to the %s\n", "file");
            putchar('!');
            fflush(stdout);
            write(1, "\n", 1);
            fclose(stdout);
            std::_Exit(pc::headless().row_text(0).find("file") == std::string::npos ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(
        std::string(std::istreambuf_iterator<char>(std::ifstream(dir / "OUT.TXT").rdbuf()), {}),
        "to the file\n!\n");
}

TEST(DosRuntime, PathPartsSplitAndMerge) {
    struct Case {
        const char* path;
        int flags;
        const char *drive, *dir, *name, *ext;
    };
    // The flags name the parts found. A directory keeps its closing backslash, a final ".." counts
    // as a name, and long parts are cut to 8 characters and to a dot plus 3, as LONGFILENAME.TEXT
    // becomes LONGFILE and .TEX.
    const Case cases[] = {
        {"C:\\DATA\\LIST.TXT", DRIVE | DIRECTORY | FILENAME | EXTENSION, "C:", "\\DATA\\", "LIST",
         ".TXT"},
        {"list", FILENAME, "", "", "list", ""},
        {"..\\*.C", DIRECTORY | FILENAME | EXTENSION | WILDCARDS, "", "..\\", "*", ".C"},
        {"a:..", DRIVE | FILENAME, "a:", "", "..", ""},
        {"LONGFILENAME.TEXT", FILENAME | EXTENSION, "", "", "LONGFILE", ".TEX"},
    };
    for (const Case& c : cases) {
        char drive[MAXDRIVE], d[MAXDIR], name[MAXFILE], ext[MAXEXT];
        EXPECT_EQ(fnsplit(c.path, drive, d, name, ext), c.flags) << c.path;
        EXPECT_STREQ(drive, c.drive) << c.path;
        EXPECT_STREQ(d, c.dir) << c.path;
        EXPECT_STREQ(name, c.name) << c.path;
        EXPECT_STREQ(ext, c.ext) << c.path;
    }
    char path[MAXPATH];
    // fnmerge supplies the colon, the closing backslash and the dot when they are missing; below,
    // a dot already there is not doubled and empty parts add nothing.
    fnmerge(path, "C", "\\DATA", "LIST", "TXT");
    EXPECT_STREQ(path, "C:\\DATA\\LIST.TXT");
    fnmerge(path, "", "", "X", ".C");
    EXPECT_STREQ(path, "X.C");
}

TEST_F(DosDrive, FreeSpaceInDosTerms) {
    struct dfree d;
    // Drives count from 1 for A: here, so 3 is C:. Clusters of 64 sectors of 512 bytes are 32768
    // bytes, and the total has to fit 16 bits however large the host's disk is.
    getdfree(3, &d);
    EXPECT_EQ(d.df_bsec, 512u);
    EXPECT_EQ(d.df_sclus, 64u);
    EXPECT_LE(d.df_avail, d.df_total);
    EXPECT_LE(d.df_total, 0xFFFFu);
    getdfree(1, &d);
    EXPECT_EQ(d.df_sclus, 0xFFFFu) << "no drive A:";
    struct diskfree_t t;
    EXPECT_EQ(_dos_getdiskfree(0, &t), 0u);
    EXPECT_EQ(t.bytes_per_sector * t.sectors_per_cluster, 32768u);
    EXPECT_EQ(_dos_getdiskfree(4, &t), 15u);
}

}  // namespace
