// The three example programs on the headless host, driven by keys, with
// the screen they show while they wait checked.
#include <gtest/gtest.h>
#include <unistd.h>
#include <zenfold/pc/headless.h>

#include <filesystem>
#include <fstream>
#include <string>

extern "C" int vidscreen_main(void);
extern "C" int conform_main(void);
extern "C" int dirview_main(void);

namespace {

// The screen presented at the last key, and the one the program left.
struct Shown {
    std::string waiting, final_screen;
};

Shown run(int (*program)()) {
    pc::headless().keep_frames();
    EXPECT_EQ(program(), 0);
    const auto frames = pc::headless().frames();
    Shown r;
    r.final_screen = pc::headless().screen_text(0, 0, 24, 79);
    if (!frames.empty()) r.waiting = frames.back().text;
    return r;
}

std::string row_of(const std::string& screen, int row) {
    std::size_t at = 0;
    for (int i = 0; i < row; ++i) at = screen.find('\n', at) + 1;
    return screen.substr(at, screen.find('\n', at) - at);
}

TEST(DosExamples, VideoMemoryScreen) {
    for (int mode : {3, 7}) {
        pc::headless().reset();
        pc::headless().set_mode(mode);
        pc::headless().scan(59);  // F1: both bytes of an extended key are taken
        const Shown r = run(vidscreen_main);
        EXPECT_NE(row_of(r.waiting, 6).find("╔═"), std::string::npos) << r.waiting;
        EXPECT_NE(row_of(r.waiting, 8).find("Every cell of this screen"), std::string::npos);
        EXPECT_NE(row_of(r.waiting, 14).find("Press any key"), std::string::npos);
        EXPECT_EQ(pc::headless().keys_left(), 0);
        EXPECT_EQ(pc::headless().cell(0, 0).ch, ' ') << "cleared at the end";
        EXPECT_TRUE(pc::headless().cursor_visible());
    }
}

TEST(DosExamples, ConioFormWithExtendedKeys) {
    struct Case {
        const char* what;
        void (*keys)();
        const char* result;
    };
    const Case cases[] = {
        {"Enter through the fields", [] { pc::headless().text("Ada\rBonn\r12\r"); },
         "Order: Ada of Bonn, 12 items."},
        {"Down, Up, backspace and F10",
         [] {
             pc::headless().text("Bob");
             pc::headless().scan(80);
             pc::headless().text("Rome");
             pc::headless().scan(72);
             pc::headless().text("\b\bcx");
             pc::headless().scan(68);
         },
         "Order: Bcx of Rome,  items."},
        {"Esc leaves it empty", [] { pc::headless().text("Zed\x1b"); }, "No order."},
    };
    for (const auto& c : cases) {
        pc::headless().reset();
        c.keys();
        const Shown r = run(conform_main);
        EXPECT_EQ(row_of(r.final_screen, 0).substr(0, std::string(c.result).size()), c.result)
            << c.what;
        EXPECT_NE(row_of(r.waiting, 5).find("ORDER FORM"), std::string::npos) << c.what;
        EXPECT_EQ(pc::headless().keys_left(), 0) << c.what;
    }
}

TEST(DosExamples, BiosAndDosDirectoryList) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("zfdos_dirview_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    for (int i = 0; i < 22; ++i)
        std::ofstream(dir / ("F" + std::to_string(100 + i) + ".TXT")) << std::string(i, 'x');
    pc::headless().reset();
    pc::headless().set_drive_c(dir.string());
    // 20 downs on an 18-row list scroll it 3 lines; then one up.
    for (int i = 0; i < 20; ++i) pc::headless().scan(80);
    pc::headless().scan(72);
    pc::headless().key(27);
    const Shown r = run(dirview_main);
    std::filesystem::remove_all(dir);
    EXPECT_NE(row_of(r.waiting, 2).find("FILES IN THIS DIRECTORY"), std::string::npos) << r.waiting;
    EXPECT_NE(row_of(r.waiting, 3).find("F103.TXT"), std::string::npos) << r.waiting;
    EXPECT_NE(row_of(r.waiting, 20).find("F120.TXT"), std::string::npos) << r.waiting;
    EXPECT_EQ(pc::headless().cell(3, 21).ch, ' ') << "cleared at the end";
}

}  // namespace

namespace {

// Recorded in a terminal (fixtures/), replayed and held to the screens
// the programs ended on (golden/).
TEST(DosExamples, RecordingsEndOnTheGoldenScreens) {
    const std::string src = ZENFOLD_SOURCE_DIR "/tests/dos/";
    struct Case {
        const char* recording;
        int (*program)();
    };
    const Case cases[] = {{"conform.zfrec", conform_main}, {"vidscreen.zfrec", vidscreen_main}};
    for (const auto& c : cases) {
        EXPECT_EQ(pc::headless().golden(src + "fixtures/" + c.recording, c.program, src + "golden"),
                  "")
            << c.recording;
    }
}

}  // namespace
