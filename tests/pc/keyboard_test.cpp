#include <gtest/gtest.h>
#include <zenfold/pc/console.h>
#include <zenfold/pc/headless.h>
#include <zenfold/pc/services.h>

namespace {

TEST(PcKeyboard, ScriptedKeysAndExtendedKeys) {
    auto& h = pc::headless();
    h.key('a');
    h.scan(72);
    h.text("Ok");
    EXPECT_TRUE(pc::kbhit());
    EXPECT_EQ(pc::getch(), 'a');
    EXPECT_EQ(pc::getch(), 0);
    EXPECT_EQ(pc::getch(), 72);
    EXPECT_EQ(pc::getch(), 'O');
    EXPECT_EQ(h.keys_left(), 1);
}

TEST(PcKeyboard, WaitDelaysTheNextKeyInProgramTime) {
    auto& h = pc::headless();
    h.key('x');
    h.wait(250);
    h.key('y');
    EXPECT_EQ(pc::getch(), 'x');
    const long t0 = h.now_ms();
    int polls = 0;
    while (!pc::kbhit()) ++polls;
    EXPECT_NEAR(h.now_ms() - t0, 250, 1);
    EXPECT_GT(polls, 200);
    EXPECT_EQ(pc::getch(), 'y');
}

TEST(PcKeyboard, BlockingReadJumpsToTheKeyAndFailsWhenTheScriptIsEmpty) {
    auto& h = pc::headless();
    h.wait(5000);
    h.key(13);
    EXPECT_EQ(pc::getch(), 13);
    EXPECT_EQ(h.now_ms(), 5000);
    EXPECT_THROW(pc::getch(), pc::ScriptExhausted);
    EXPECT_THROW(while (!pc::kbhit()){}, pc::ScriptExhausted);
}

TEST(PcKeyboard, StandardOutputRedirected) {
    auto& h = pc::headless();
    pc::Regs r;
    r.ah = 0x02, r.dh = 1, r.dl = 5;
    pc::int86(0x10, r);
    pc::stdout_putc('\b');
    EXPECT_EQ(h.cursor(), std::make_pair(1, 4)) << "console: the cursor moves";
    h.set_stdout_console(false);
    pc::stdout_putc('\b');
    EXPECT_EQ(h.cursor(), std::make_pair(1, 4));
    EXPECT_EQ(h.stdout_text(), "\b");
}

TEST(PcPrinter, PrinterAndPrintScreen) {
    auto& h = pc::headless();
    h.poke(0, 0, {'H', 7});
    h.poke(24, 79, {0xDB, 7});
    pc::Regs r;
    r.ah = 0x05, r.dl = 'P';
    pc::int86(0x21, r);
    pc::int86(0x05, r);
    const std::string p = h.printed();
    ASSERT_EQ(p.size(), 1u + 25 * 82);
    EXPECT_EQ(p.substr(0, 2), "PH");
    EXPECT_EQ(p.substr(p.size() - 3), "\xDB\r\n");
}

}  // namespace
