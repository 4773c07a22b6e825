// The directory listing's title from a careless directory or pattern.
#include <gtest/gtest.h>

#include "common/temp_dir.h"
#include "screen_fixture.h"
#include "zenfold/dir.h"

namespace {

// Control codes in the directory or the pattern are shown as '?' in the
// title: through DOS a carriage return or line feed took the cursor out of
// the window, and the rest of the title was written where closing the
// listing does not restore.
TEST(CarelessListing, ControlCodesInTheTitleStayOnTheBorder) {
    test_support::TempDir drive;
    test_support::write_file(drive / "A.TXT", "a");
    pc::headless().set_drive_c(drive.path().string());
    careless::paint();
    const auto before = pc::headless().vram();
    pc::headless().key(27);
    pc::headless().key(27);
    zf::wdir("C:\r\n", "*.\b*");
    EXPECT_EQ(careless::changed_outside(before), "");
    EXPECT_EQ(pc::headless().keys_left(), 1);
}

}  // namespace
