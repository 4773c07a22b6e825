// Start-up, the way out with Esc, and a start-up that cannot open its
// windows.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "demo_fixture.h"
#include "zenfold/screen.h"

namespace demotest {
namespace {

TEST_F(Demo, StartUpShowsHelpClockAndMenu) {
    run();
    expect_main_screen();
    EXPECT_EQ(clock_date(), " Date: 12/20/126");  // the year less 1900
}

// The user's screen, its cursor and their state when the demonstration
// ends, seen from an exit handler of the child process.
std::vector<unsigned char> g_before;

void check_restored() {
    pc::Headless& h = pc::headless();
    if (h.vram() != g_before) {
        std::fprintf(stderr, "screen not restored\n%s", h.dump().c_str());
        _exit(3);
    }
    if (h.cursor() != std::pair(7, 11) || !h.cursor_visible()) {
        std::fprintf(stderr, "cursor not restored\n");
        _exit(4);
    }
}

TEST_F(Demo, EscRestoresTheScreenAndCursorAndExitsWithZero) {
    EXPECT_EXIT(
        {
            for (int r = 0; r < 25; ++r)
                for (int c = 0; c < 80; ++c)
                    h.poke(r, c,
                           {static_cast<unsigned char>('a' + (r + c) % 26),
                            static_cast<unsigned char>(r * 5 + c)});
            zf::gotoxy(7, 11);
            g_before = h.vram();
            std::atexit(check_restored);
            keys({'g', kEnter, kEnter, kEsc});
            zfkdemo_main();
            std::fprintf(stderr, "returned\n");
            _exit(5);
        },
        ::testing::ExitedWithCode(0), "");
}

// The heap requests of start-up in order: the screen copy, the help and
// clock windows, the ten option texts and the menu's window.
struct Failure {
    int succeeding;
    const char* message;
};

class StartUpFailure : public Demo, public ::testing::WithParamInterface<Failure> {};

TEST_P(StartUpFailure, RestoresTheScreenAndSaysWhy) {
    for (int r = 0; r < 25; ++r) h.poke(r, 3, {'#', 0x1E});
    zf::gotoxy(12, 40);
    const std::vector<unsigned char> before = h.vram();
    h.fail_allocs(GetParam().succeeding);
    EXPECT_EQ(zfkdemo_main(), 1);
    EXPECT_EQ(h.vram(), before) << h.dump();
    EXPECT_EQ(h.cursor(), std::pair(12, 40));
    EXPECT_TRUE(h.cursor_visible());
    EXPECT_STREQ(zfkdemo_failure(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    EachWindow, StartUpFailure,
    ::testing::Values(Failure{1, "zfkdemo: not enough memory for the help window"},
                      Failure{2, "zfkdemo: not enough memory for the clock window"},
                      Failure{3, "zfkdemo: not enough memory for the main menu"},
                      Failure{13, "zfkdemo: not enough memory for the main menu"}));

}  // namespace
}  // namespace demotest
