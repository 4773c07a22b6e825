// The whole-page rules the monkey holds the order's printout to: the order
// tests' pages pass, and each kind of damage is caught.
#include "monkey/page_rules.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "common/temp_dir.h"

namespace {

using monkey::page_faults;
using monkey::PageKind;

// The path starts at the source directory, so the tests do not depend on the directory they are
// run from.
std::string fixture(const std::string& name) {
    return test_support::read_file(std::string(ZENFOLD_SOURCE_DIR) + "/tests/order/fixtures/" +
                                   name);
}

struct Whole {
    const char* fixture;
    PageKind kind;
};

class WholePage : public ::testing::TestWithParam<Whole> {};

TEST_P(WholePage, PassesAndFailsAsAnyOtherKind) {
    const std::string page = fixture(GetParam().fixture);
    const PageKind kind = GetParam().kind;
    EXPECT_EQ(page_faults(page, kind), "");
    // Each other kind flips one flag, and the line feed count alone tells them apart: for the
    // order form with a survey, 59 stands against 55 and 60.
    for (const PageKind other :
         {PageKind{!kind.order_form, kind.surveyed}, PageKind{kind.order_form, !kind.surveyed}})
        EXPECT_NE(page_faults(page, other), "");
}

INSTANTIATE_TEST_SUITE_P(OrderTestPages, WholePage,
                         ::testing::Values(Whole{"order_survey.prn", {true, true}},
                                           Whole{"order_typed.prn", {true, false}},
                                           Whole{"mail_survey.prn", {false, true}},
                                           Whole{"mail_lean.prn", {false, false}}),
                         [](const auto& info) {
                             // The suffix is cut off because a gtest name may hold no dot:
                             // "mail_lean.prn" becomes "mail_lean".
                             const std::string name = info.param.fixture;
                             return name.substr(0, name.find('.'));
                         });

struct Damage {
    const char* name;
    // The page comes by value, so an entry may edit its own copy in place. The lambdas capture
    // nothing, which lets them convert to this plain function pointer.
    std::string (*apply)(std::string);
    const char* told;  // a part of what page_faults says
};

// An entry may break more than one rule, and only its own message is looked for. Doubling the page
// gives 2 form feeds and also 118 line feeds instead of 59; losing the first line feed also leaves
// a lone carriage return.
const Damage kDamage[] = {
    {"NothingPrinted", [](std::string) { return std::string(); }, "nothing was printed"},
    {"LineFeedLost", [](std::string p) { return p.erase(p.find('\n'), 1); }, "line feeds, not"},
    {"CarriageReturnLost", [](std::string p) { return p.erase(p.rfind('\r'), 1); },
     "no carriage return after the line feed"},
    {"FormFeedLost", [](std::string p) { return p.substr(0, p.size() - 1); }, "0 form feeds"},
    {"SecondPage", [](std::string p) { return p + p; }, "2 form feeds"},
    {"BytesAfterTheFormFeed", [](std::string p) { return p + "x"; }, "follow the form feed"},
    {"ZeroByte", [](std::string p) { return p.replace(40, 1, 1, '\0'); }, "byte 0 at byte 40"},
    {"UpperHalfByte", [](std::string p) { return p.replace(50, 1, 1, '\xB3'); }, "byte 179"},
};

// gtest finds this by argument type and uses it in failure messages, in place of a dump of the
// struct's bytes.
void PrintTo(const Whole& w, std::ostream* os) {
    *os << w.fixture;
}

void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.name;
}

class DamagedPage : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedPage, IsTold) {
    // The undamaged fixture passes as an order form with a survey, so whatever is reported under
    // that kind comes from the damage.
    const std::string page = GetParam().apply(fixture("order_survey.prn"));
    EXPECT_NE(page_faults(page, {true, true}).find(GetParam().told), std::string::npos)
        << page_faults(page, {true, true});
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedPage, ::testing::ValuesIn(kDamage),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
