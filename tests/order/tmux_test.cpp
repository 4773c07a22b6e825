// zfkorder in a real terminal multiplexer, through a whole order, with the
// printer a temporary file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "common/run_program.h"
#include "common/tmux_session.h"

namespace {

std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every line but the date line, which holds today.
std::string without_date(const std::string& page) {
    const std::string date_start = "\n\r\t\t\t\t\t\t\t\t";
    const std::size_t at = page.find(date_start);
    if (at == std::string::npos) return page;
    const std::size_t end = page.find('\n', at + 1);
    return page.substr(0, at) + page.substr(end);
}

class OrderTmux : public ::testing::Test {
protected:
    void SetUp() override {
        ZF_SKIP_WITHOUT_TMUX();
        program = test_support::bin_path("zfkorder");
        ASSERT_EQ(access(program.c_str(), X_OK), 0) << "no " << program;
    }

    void start() {
        ASSERT_EQ(session.start("env LC_ALL=C.UTF-8 ZENFOLD_PRINTER=" + printout + " " + program +
                                "\necho \"[exit $?]\"\necho [done]\nsleep 600\n"),
                  "");
    }

    std::string wait_for(const std::string& text) { return session.wait_for(text); }
    void at(const std::string& text, const std::string& keys) { session.at(text, keys); }

    test_support::TmuxSession session{"/tmp/zf-order"};
    std::string program, printout = session.file(".prn");
};

// Text pasted into the name field all at once: the refused character
// beeps, and the rest of the text is typed.
TEST_F(OrderTmux, PastedNameLosesOnlyTheRefusedCharacter) {
    start();
    at("-- Hit a Key --", "Enter");
    wait_for("ESC when Done");
    session.tmux("set-buffer -- 'a\u00ebbcdefg'");
    session.tmux("paste-buffer -t t");
    const std::string s = wait_for("abcdefg");
    EXPECT_EQ(s.find("acdefg"), std::string::npos) << s;
}

TEST_F(OrderTmux, WholeOrderPrintsTheOrderForm) {
    start();
    at("-- Hit a Key --", "Enter");
    at("ESC when Done", "'Nell Farrow' Enter Analyst Enter 'Farrow Tool Works' Enter");
    at("Farrow Tool Works", "'12 Kiln Row' Enter Marlow Enter NY Enter 10001 Enter");
    at("10001", "'(212) 555-0199' Escape");
    std::string s = wait_for("Compilers");
    EXPECT_EQ(s.find("ESC when Done"), std::string::npos) << "the address window is gone\n" << s;
    EXPECT_NE(s.find("│ Quick C 1.x │"), std::string::npos) << s;
    session.keys("Up Enter");
    at("Drive", "Down Enter");
    at("short survey? Yes", "n");
    at("Is this correct? Yes", "Enter");
    at("register as a ZFK user? Yes", "y");
    at("3) Shareware:", "3 Enter");
    s = wait_for("line up the top of form.");
    EXPECT_NE(s.find("-- Hit a Key --"), std::string::npos) << s;
    // Nothing reaches the printer before the prompt is answered.
    EXPECT_EQ(read(printout), "");
    session.keys("Enter");
    at("process it quickly", "Enter");
    s = wait_for("[done]");
    EXPECT_NE(s.find("[exit 0]"), std::string::npos) << s;
    EXPECT_NE(s.find("was appended to " + printout), std::string::npos) << s;
    EXPECT_EQ(s.find("Zenfold v3.0"), std::string::npos) << "the user's screen is back\n" << s;

    const std::string page = read(printout);
    EXPECT_EQ(without_date(page), without_date(read(std::string(ZENFOLD_SOURCE_DIR) +
                                                    "/tests/order/fixtures/order_tmux.prn")));
    EXPECT_EQ(std::count(page.begin(), page.end(), '\n'), 60);
}

}  // namespace
