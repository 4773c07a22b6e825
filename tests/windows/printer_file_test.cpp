// The Windows host's printer: text appended to a file, what cannot be
// printed here refused up front, and what could not be written reported.
#include "pc/windows/printer_file.h"

#include <gtest/gtest.h>

#include <string>

#include "common/temp_dir.h"

namespace {

using test_support::TempDir;

void print(pc::win::PrinterFile& p, const std::string& text) {
    for (char c : text) p.put(static_cast<std::uint8_t>(c));
}

TEST(PrinterFile, AppendsToTheFileAndSaysWhere) {
    TempDir dir;
    const auto file = dir / "zenfold-printer.txt";
    test_support::write_file(file, "before\r\n");
    pc::win::PrinterFile p;
    std::string why;
    ASSERT_TRUE(p.set("", dir.path().string(), &why)) << why;
    print(p, "line\r\n\f");
    const std::string note = p.finish();
    EXPECT_EQ(test_support::read_file(file), "before\r\nline\r\n\f");
    EXPECT_NE(note.find("(7 bytes) was appended to"), std::string::npos) << note;
    EXPECT_NE(note.find("zenfold-printer.txt"), std::string::npos) << note;
}

TEST(PrinterFile, RefusesWhatOnlyLinuxCanPrint) {
    for (const char* destination : {"pages.pdf", "PAGES.PDF", "|lpr"}) {
        pc::win::PrinterFile p;
        std::string why;
        EXPECT_FALSE(p.set(destination, "C:\\", &why)) << destination;
        EXPECT_NE(why.find("ZENFOLD_PRINTER"), std::string::npos) << why;
    }
}

TEST(PrinterFile, BytesThatCannotBeWrittenAreCountedNotLost) {
    TempDir dir;
    pc::win::PrinterFile p;
    std::string why;
    // A folder where the file would be.
    ASSERT_TRUE(p.set(dir.path().string(), "", &why));
    print(p, "abc");
    const std::string note = p.finish();
    EXPECT_NE(note.find("nothing was printed"), std::string::npos) << note;
    EXPECT_NE(note.find("3 bytes could not be printed"), std::string::npos) << note;
}

TEST(PrinterFile, NothingPrintedSaysNothing) {
    pc::win::PrinterFile p;
    std::string why;
    ASSERT_TRUE(p.set("", "C:\\", &why));
    EXPECT_EQ(p.finish(), "");
}

}  // namespace
