// Whole orders from the first key to the restored screen, with the printed
// page compared byte for byte.
#include <gtest/gtest.h>
#include <zenfold/pc/headless.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "order/order_main.h"
#include "order_script.h"
#include "zenfold/screen.h"

using namespace order_test;

namespace {

std::string fixture(const std::string& name) {
    std::ifstream in(std::string(ZENFOLD_SOURCE_DIR) + "/tests/order/fixtures/" + name,
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct PageRun {
    const char* fixture;
    int year, month, day;  // the system date
    Order order;
    int line_feeds;  // before the form feed
};

PageRun with_survey(PageRun r) {
    r.order.survey = true;
    return r;
}

Order typed_date(Order o, Keys date) {
    o.date = date;
    return o;
}

Order mail(Order o) {
    o.registers = false;
    return o;
}

Order lean(Order o) {
    // An empty title ends the name line with the comma and a blank; Other
    // as the compiler, and Esc out of the drive list.
    o.title = "";
    o.compiler = Keys{{Up, Enter}};
    o.drive = Keys{{Esc}};
    o.level = Keys{{'9', Enter, '1', Enter}};  // 9 is refused
    return o;
}

void PrintTo(const PageRun& r, std::ostream* os) {
    *os << r.fixture;
}

class WholeRun : public ::testing::TestWithParam<PageRun> {};

TEST_P(WholeRun, PrintsThePageAndPutsTheScreenBack) {
    const PageRun& run = GetParam();
    pc::Headless& h = pc::headless();
    h.set_time(run.year, run.month, run.day, 9, 30, 0);
    // The user's screen, to be found again at the end.
    for (int r = 0; r < 25; ++r)
        for (int c = 0; c < 80; ++c)
            h.poke(r, c,
                   {static_cast<unsigned char>('a' + (r * 3 + c) % 26),
                    static_cast<unsigned char>(r + c)});
    zf::gotoxy(17, 33);
    const std::vector<unsigned char> before = h.vram();
    play(run.order.keys());

    EXPECT_EQ(zfkorder_main(), 0);
    EXPECT_EQ(h.keys_left(), 0);
    EXPECT_EQ(h.vram(), before) << h.dump();
    EXPECT_EQ(h.cursor(), std::make_pair(17, 33));

    const std::string page = h.printed();
    const std::string expected = fixture(run.fixture);
    if (page != expected) std::ofstream(std::string(run.fixture) + ".actual") << page;
    EXPECT_EQ(page, expected) << "written to " << run.fixture << ".actual";

    ASSERT_FALSE(page.empty());
    EXPECT_EQ(page.back(), '\f');
    EXPECT_EQ(std::count(page.begin(), page.end(), '\f'), 1);
    EXPECT_EQ(std::count(page.begin(), page.end(), '\n'), run.line_feeds);
    for (std::size_t at = page.find('\n'); at != std::string::npos; at = page.find('\n', at + 1))
        EXPECT_EQ(page[at + 1], '\r') << "at " << at;
}

const Order kOrder;

INSTANTIATE_TEST_SUITE_P(Pages, WholeRun,
                         ::testing::Values(
                             // Survey, system date confirmed, level 2.
                             with_survey(PageRun{"order_survey.prn", 1990, 1, 2, kOrder, 59}),
                             // A system date before 1988 is not offered; the date is typed.
                             PageRun{"order_typed.prn", 1987, 6, 15,
                                     lean(typed_date(kOrder, Keys{} << "3/5/88" << Enter)), 60},
                             // The system date refused, and a four-digit year typed.
                             with_survey(PageRun{
                                 "mail_survey.prn", 1990, 1, 2,
                                 mail(typed_date(kOrder, Keys{{'n'}} << "1/5/1988" << Enter)), 55}),
                             // Years since 1900 from the system date print whole.
                             PageRun{"mail_lean.prn", 2026, 12, 20, mail(lean(kOrder)), 56}),
                         [](const auto& info) {
                             std::string name = info.param.fixture;
                             return name.substr(0, name.find('.'));
                         });

// The record is the run's own: a second order in the same process prints
// none of the first one's answers.
TEST(WholeRun, ASecondRunStartsFromAnEmptyRecord) {
    pc::Headless& h = pc::headless();
    h.set_time(1990, 1, 2, 9, 30, 0);
    Order first = kOrder;
    first.survey = true;
    play(first.keys());
    ASSERT_EQ(zfkorder_main(), 0);
    const std::size_t from = h.printed().size();
    h.set_time(2026, 12, 20, 9, 30, 0);
    play(mail(lean(kOrder)).keys());
    ASSERT_EQ(zfkorder_main(), 0);
    EXPECT_EQ(h.printed().substr(from), fixture("mail_lean.prn"));
}

// A window that cannot be had: the screen and cursor come back, one line
// says why, and the program fails.
TEST(WindowFailure, RestoresTheScreenAndExitsWithOne) {
    EXPECT_EXIT(
        {
            pc::Headless& h = pc::headless();
            h.fill('z', 0x07);
            const std::vector<unsigned char> before = h.vram();
            h.fail_allocs(1, 1000);  // the screen copy, then nothing
            const int status = zfkorder_main();
            if (h.vram() != before || h.cursor() != std::make_pair(0, 0) || !h.printed().empty())
                std::_Exit(99);
            std::exit(status);
        },
        ::testing::ExitedWithCode(1), "zfkorder: the main window cannot be opened");
}

}  // namespace
