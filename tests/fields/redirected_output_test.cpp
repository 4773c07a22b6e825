// With standard output redirected, a field still moves its cursor on the
// screen: what it shows is what it holds, and nothing reaches the file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "fields/field_fixture.h"

using namespace script;

namespace {

struct RedirectedCase {
    const char* name;
    Keys keys;
    // Runs the field and gives back what it holds.
    std::function<std::string(int w, int row, int col)> run;
    const char* holds;
    const char* shown;
    int cursor;  // field cell of the cursor afterwards
};

void PrintTo(const RedirectedCase& c, std::ostream* os) {
    *os << c.name;
}

std::string heap_text(char* copy, const char* dest) {
    std::free(copy);
    return dest;
}

class RedirectedFieldTest : public FieldTest,
                            public ::testing::WithParamInterface<RedirectedCase> {};

TEST_P(RedirectedFieldTest, ShowsWhatItHolds) {
    const RedirectedCase& c = GetParam();
    for (bool console : {true, false}) {
        SCOPED_TRACE(console ? "console" : "redirected");
        SetUp();
        h.set_stdout_console(console);
        play(c.keys);
        EXPECT_EQ(c.run(w, kRow, kCol), c.holds);
        EXPECT_EQ(shown(5), c.shown);
        EXPECT_EQ(h.cursor(), at(c.cursor));
        EXPECT_EQ(h.stdout_text(), "");
        EXPECT_EQ(h.keys_left(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fields, RedirectedFieldTest,
    ::testing::Values(RedirectedCase{"wgets",
                                     {'a', 'b', 'c', Bs, 'd', Enter},
                                     [](int w, int row, int col) {
                                         char dest[8];
                                         return heap_text(zf::wgets(w, row, col, 5, dest), dest);
                                     },
                                     "abd",
                                     "abd__",
                                     3},
                      RedirectedCase{"wgetsd",
                                     {'a', 'b', 'c', Bs, 'd', Enter},
                                     [](int w, int row, int col) {
                                         char dest[8];
                                         return heap_text(zf::wgetsd(w, row, col, 5, dest, "xyz"),
                                                          dest);
                                     },
                                     "abd",
                                     "abd__",
                                     3},
                      RedirectedCase{"wgetint",
                                     {'1', '2', '3', Bs, '4', Enter},
                                     [](int w, int row, int col) {
                                         int value = 0;
                                         zf::wgetint(w, row, col, 5, &value);
                                         return std::to_string(value);
                                     },
                                     "124",
                                     "124__",
                                     3},
                      // Left over the "c" and Del: the cursor stays where the text is cut.
                      RedirectedCase{"wedit",
                                     {Right, Right, Right, Left, Del, 'd', Enter},
                                     [](int w, int row, int col) {
                                         char dest[8];
                                         zf::wedit(w, row, col, 5, dest, "abc");
                                         return std::string(dest);
                                     },
                                     "abd",
                                     "abd__",
                                     3}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
