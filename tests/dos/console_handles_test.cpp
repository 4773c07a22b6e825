// Handles 0 and 1 as the console while they are the terminal: read takes
// a line typed as DOS reads CON, write shows at the cursor.
#include "dos/dos_test_support.h"
#include "zenfold/dos/io.h"

namespace {

TEST(DosConsoleHandles, ReadTakesOneTypedLineWriteShowsAtTheCursor) {
    pc::headless().reset();
    gotoxy(4, 2);
    EXPECT_EQ(write(1, "hi\nthere", 8), 8);
    EXPECT_EQ(pc::headless().row_text(1).substr(0, 6), "   hi ");

    pc::headless().text("abc\rdefgh\r\x1a\r");
    char buffer[100];
    EXPECT_EQ(read(0, buffer, sizeof buffer), 4);
    EXPECT_EQ(std::string(buffer, 4), "abc\n");
    EXPECT_EQ(read(0, buffer, 3), 3) << "a line is taken in parts";
    EXPECT_EQ(std::string(buffer, 3), "def");
    EXPECT_EQ(read(0, buffer, sizeof buffer), 3);
    EXPECT_EQ(std::string(buffer, 3), "gh\n");
    EXPECT_EQ(read(0, buffer, sizeof buffer), 0) << "Ctrl-Z";
    EXPECT_EQ(pc::headless().screen_text(2, 0, 4, 8), "thereabc \ndefgh    \n^Z       ")
        << "echoed after what was written";
}

}  // namespace
