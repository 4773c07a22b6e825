// The name and address window: its layout and the keys that move between
// its fields.
#include "order/address_window.h"

#include <gtest/gtest.h>
#include <zenfold/pc/headless.h>

#include <string>

#include "order/order_record.h"
#include "order_script.h"

using namespace order_test;

namespace {

// The eight fields, in order, joined with '|'.
std::string fields() {
    const order::OrderRecord& r = order::record();
    std::string s = r.name;
    for (const char* f : {r.title, r.company, r.address, r.city, r.state, r.zip, r.phone})
        s += std::string("|") + f;
    return s;
}

// Each case starts from an empty record, whatever ran before it.
class AddressWindow : public ::testing::Test {
protected:
    void SetUp() override { order::record() = {}; }
};

TEST_F(AddressWindow, LaysOutLabelsAndFields) {
    pc::Headless& h = pc::headless();
    EXPECT_THROW(order::getaddress(), pc::ScriptExhausted);
    const std::string left(12, ' '), right(17, ' ');
    EXPECT_EQ(h.row_text(7), left + "┌─┤ Name and Address ├────────────────────────────┐" + right);
    EXPECT_EQ(h.row_text(8), left + "│    Name:                                        │" + right);
    EXPECT_EQ(h.row_text(13), left + "│   State:    Zip:                                │" + right);
    EXPECT_EQ(h.row_text(15), left + "└────────────────┤ ESC when Done ├────────────────┘" + right);
    // Fields in 70h from two columns after each label; the window in 4Fh.
    for (auto [row, col, width] :
         {std::tuple{8, 23, 30}, {13, 23, 2}, {13, 31, 10}, {14, 23, 14}}) {
        EXPECT_EQ(h.cell(row, col - 1).attr, 0x4F) << row;
        for (int c = col; c < col + width; ++c) EXPECT_EQ(h.cell(row, c).attr, 0x70) << row;
        EXPECT_EQ(h.cell(row, col + width).attr, 0x4F) << row;
    }
    // The cursor waits in the name field.
    EXPECT_EQ(h.cursor(), std::make_pair(8, 23));
}

struct KeyCase {
    const char* what;
    Keys keys;  // Esc ends each script
    const char* fields;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.what;
}

class AddressKeys : public ::testing::TestWithParam<KeyCase> {
protected:
    void SetUp() override { order::record() = {}; }
};

TEST_P(AddressKeys, MoveBetweenFields) {
    play(GetParam().keys);
    order::getaddress();
    EXPECT_EQ(fields(), GetParam().fields);
    EXPECT_EQ(pc::headless().keys_left(), 0);
    // The window is gone, and what lay beneath is back.
    EXPECT_EQ(pc::headless().row_text(8), std::string(80, ' '));
}

INSTANTIATE_TEST_SUITE_P(
    Table, AddressKeys,
    ::testing::Values(
        KeyCase{"EscKeepsTheText", Keys{} << "Nell" << Esc, "Nell|||||||"},
        KeyCase{"EscInALaterField", Keys{} << "a" << Enter << "b" << Esc, "a|b||||||"},
        KeyCase{"UpOnNameStays", Keys{} << Up << "n" << Esc, "n|||||||"},
        KeyCase{"UpGoesBack", Keys{} << Enter << Up << "n" << Esc, "n|||||||"},
        KeyCase{"DownGoesOn", Keys{} << Down << "t" << Esc, "|t||||||"},
        KeyCase{"DownOnPhoneStays", Keys{} << PgDn << Down << "p" << Esc, "|||||||p"},
        KeyCase{"EnterOnPhoneStays", Keys{} << End << "p" << Enter << "q" << Esc, "|||||||q"},
        KeyCase{"PgUpGoesToName", Keys{} << "a" << Enter << "b" << PgUp << "c" << Esc, "c|b||||||"},
        KeyCase{"HomeGoesToName", Keys{} << Enter << Enter << "c" << Home << "n" << Esc,
                "n||c|||||"},
        KeyCase{"PgDnGoesToPhone", Keys{} << PgDn << "p" << Esc, "|||||||p"},
        KeyCase{"EndGoesToPhone", Keys{} << "x" << End << "p" << Esc, "x|||||||p"},
        KeyCase{"AnotherExitKeyGoesOn", Keys{} << AltQ << "t" << Esc, "|t||||||"},
        // A field starts with what it holds: Up then Enter keeps it whole.
        KeyCase{"FieldsKeepTheirText",
                Keys{} << "Nell" << Enter << Up << Up << Enter << Up << End << Esc, "Nell|||||||"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
