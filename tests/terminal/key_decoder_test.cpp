// Bytes a terminal sends, through the keypad decoding and the key decoder,
// to the PC keys a program reads.
#include "pc/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <clocale>
#include <deque>
#include <vector>

#include "pc/terminal/terminal.h"
#include "terminal/pty_screen.h"

namespace {

struct Case {
    const char* name;
    const char* bytes;
    std::vector<int> keys;
};

// What the program reads after the terminal sent `bytes`.
std::vector<int> keys_for(const char* type, const std::string& bytes) {
    std::setlocale(LC_CTYPE, "C.UTF-8");
    zftest::Pty pty;
    pc::term::Terminal::Options opt;
    opt.in_fd = opt.out_fd = pty.slave;
    opt.type = type;
    std::string why;
    auto t = pc::term::Terminal::open(opt, &why);
    EXPECT_TRUE(t) << why;
    if (!t) return {};
    pty.type(bytes);
    std::vector<int> keys;
    // Long enough for the escape delay and a sequence's lost tail.
    for (int quiet = 0; quiet < 3; ++quiet) {
        t->read_input(60);
        if (t->key_ready()) quiet = 0;
        while (t->key_ready()) keys.push_back(t->pop_key());
    }
    return keys;
}

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class KeyTable : public ::testing::TestWithParam<Case> {};

TEST_P(KeyTable, TerminalBytesGivePcKeys) {
    const Case& k = GetParam();
    EXPECT_EQ(keys_for("xterm-256color", k.bytes), k.keys) << k.name;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTable,
    ::testing::Values(
        Case{"letters", "aZ", {'a', 'Z'}}, Case{"enter", "\r", {13}},
        Case{"delete_as_backspace", "\x7f", {8}}, Case{"ctrl_h_backspace", "\x08", {8}},
        Case{"tab", "\t", {9}}, Case{"shift_tab", "\x1b[Z", {0, 15}},
        Case{"up_application", "\x1bOA", {0, 72}}, Case{"up_normal", "\x1b[A", {0, 72}},
        Case{"down", "\x1bOB", {0, 80}}, Case{"right", "\x1b[C", {0, 77}},
        Case{"left", "\x1bOD", {0, 75}}, Case{"home", "\x1bOH", {0, 71}},
        Case{"home_vt", "\x1b[1~", {0, 71}}, Case{"end", "\x1b[F", {0, 79}},
        Case{"end_vt", "\x1b[4~", {0, 79}}, Case{"page_up", "\x1b[5~", {0, 73}},
        Case{"page_down", "\x1b[6~", {0, 81}}, Case{"insert", "\x1b[2~", {0, 82}},
        Case{"delete", "\x1b[3~", {0, 83}}, Case{"f1", "\x1bOP", {0, 59}},
        Case{"f4", "\x1bOS", {0, 62}}, Case{"f5", "\x1b[15~", {0, 63}},
        Case{"f10", "\x1b[21~", {0, 68}}, Case{"f1_linux_console", "\x1b[[A", {0, 59}},
        Case{"keypad_enter", "\x1bOM", {13}}, Case{"esc_alone", "\x1b", {27}},
        Case{"esc_twice", "\x1b\x1b", {27, 27}}, Case{"alt_x", "\x1bx", {0, 45}},
        Case{"alt_shift_q", "\x1bQ", {0, 16}}, Case{"alt_m", "\x1bm", {0, 50}},
        Case{"alt_1",
             "\x1b"
             "1",
             {0, 120}},
        Case{"utf8_e_acute", "\xc3\xa9", {130}}, Case{"utf8_shade", "\xe2\x96\x91", {176}},
        Case{"utf8_not_in_cp437", "\xe2\x82\xac", {}},
        Case{"burst", "ab\x1bOAc", {'a', 'b', 0, 72, 'c'}}, Case{"incomplete_csi", "\x1b[", {}},
        Case{"incomplete_params", "\x1b[1;5", {}}, Case{"ctrl_up", "\x1b[1;5A", {0, 141}},
        Case{"unknown_tilde", "\x1b[99~", {}}, Case{"paste_marker", "\x1b[200~", {}},
        Case{"f11", "\x1b[23~", {0, 133}}, Case{"unknown_then_key", "\x1b[99~q", {'q'}},
        Case{"mouse_report", "\x1b[M !!", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The modified forms: xterm's, modifyOtherKeys and the kitty protocol.
INSTANTIATE_TEST_SUITE_P(
    ModifiedKeys, KeyTable,
    ::testing::Values(
        Case{"shift_f1", "\x1b[1;2P", {0, 84}}, Case{"ctrl_f1", "\x1b[1;5P", {0, 94}},
        Case{"alt_f1", "\x1b[1;3P", {0, 104}}, Case{"shift_f5", "\x1b[15;2~", {0, 88}},
        Case{"ctrl_left", "\x1b[1;5D", {0, 115}}, Case{"ctrl_right", "\x1b[1;5C", {0, 116}},
        Case{"ctrl_home", "\x1b[1;5H", {0, 119}}, Case{"ctrl_end", "\x1b[1;5F", {0, 117}},
        Case{"ctrl_page_up", "\x1b[5;5~", {0, 132}}, Case{"ctrl_page_down", "\x1b[6;5~", {0, 118}},
        Case{"f12", "\x1b[24~", {0, 134}}, Case{"alt_f12", "\x1b[24;3~", {0, 140}},
        Case{"shift_up_is_up", "\x1b[1;2A", {0, 72}}, Case{"alt_up", "\x1b[1;3A", {0, 152}},
        Case{"ctrl_shift_up_is_ctrl_up", "\x1b[1;6A", {0, 141}},
        Case{"keypad_5", "\x1b[E", {0, 76}}, Case{"keypad_5_application", "\x1bOE", {0, 76}},
        Case{"ctrl_f1_old_form", "\x1bO5P", {0, 94}},
        Case{"mok_ctrl_tab", "\x1b[27;5;9~", {0, 148}},
        Case{"mok_ctrl_enter", "\x1b[27;5;13~", {10}},
        Case{"mok_ctrl_shift_a", "\x1b[27;6;65~", {1}}, Case{"csi_u_ctrl_h", "\x1b[104;5u", {8}},
        Case{"csi_u_alt_comma", "\x1b[44;3u", {0, 51}},
        Case{"csi_u_ctrl_1_no_key", "\x1b[49;5u", {}}, Case{"kitty_letter", "\x1b[97u", {'a'}},
        Case{"kitty_shifted", "\x1b[97:65;2u", {'A'}},
        Case{"kitty_shift_digit", "\x1b[49;2u", {'!'}},
        Case{"kitty_release_types_nothing", "\x1b[97;1:3u", {}},
        Case{"kitty_repeat_types_again", "\x1b[97;1:2u", {'a'}},
        Case{"kitty_keypad_enter", "\x1b[57414u", {13}},
        Case{"kitty_keypad_5_num_lock", "\x1b[57404;129u", {'5'}},
        Case{"kitty_keypad_begin", "\x1b[57427u", {0, 76}},
        Case{"kitty_e_acute", "\x1b[233u", {130}}, Case{"kitty_not_in_cp437", "\x1b[8364u", {}},
        Case{"kitty_f3", "\x1b[13~", {0, 61}}, Case{"kitty_shift_alone", "\x1b[57441;2u", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The whole keystroke where it is not the usual one of its bytes, the
// shift state where the terminal reports it, and the modes set and undone.
TEST(KeyDecoder, KeystrokesShiftStateAndModes) {
    std::setlocale(LC_CTYPE, "C.UTF-8");
    zftest::Pty pty;
    pc::term::Terminal::Options opt;
    opt.in_fd = opt.out_fd = pty.slave;
    opt.type = "xterm-256color";
    std::string why;
    auto t = pc::term::Terminal::open(opt, &why);
    ASSERT_TRUE(t) << why;
    const std::string start = pty.settle();
    EXPECT_NE(start.find("\x1b[>4;1m"), std::string::npos) << "modifyOtherKeys";
    EXPECT_NE(start.find("\x1b[?u"), std::string::npos) << "the kitty query";

    const auto take = [&](const std::string& bytes) {
        pty.type(bytes);
        std::vector<std::pair<int, int>> got;  // byte, keystroke
        for (int quiet = 0; quiet < 3; ++quiet) {
            t->read_input(60);
            if (t->key_ready()) quiet = 0;
            while (t->key_ready()) {
                const int b = t->pop_key();
                got.emplace_back(b, t->key_word());
            }
        }
        return got;
    };
    using Got = std::vector<std::pair<int, int>>;
    EXPECT_EQ(take("\x1b[104;5u\x7f"), (Got{{8, 0x2308}, {8, 0}}));
    EXPECT_EQ(take("\x1bOM\r"), (Got{{13, 0xE00D}, {13, 0}}));

    // The terminal says it has the protocol: it is turned on.
    pty.settle();
    EXPECT_TRUE(take("\x1b[?0u").empty());
    EXPECT_NE(pty.settle().find("\x1b[>15u"), std::string::npos);
    take("\x1b[57441u\x1b[57448u");
    EXPECT_EQ(t->shift_state(), 0x0406) << "left Shift, right Ctrl";
    take("\x1b[57441;2:3u\x1b[97;133u");
    EXPECT_EQ(t->shift_state(), 0x0424) << "Ctrl, and Num Lock on";
    take("\x1b[57448;5:3u");
    EXPECT_EQ(t->shift_state() & 0xFF0F, 0);

    t->close();
    const std::string end = pty.settle();
    EXPECT_NE(end.find("\x1b[<u"), std::string::npos);
    EXPECT_NE(end.find("\x1b[>4m"), std::string::npos);
}

// A terminal whose keys ncurses decodes from another description.
TEST(KeyDecoder, LinuxConsoleKeys) {
    EXPECT_EQ(keys_for("linux", "\x1b[A\x1b[1~\x1b[[E\x1b[3~"),
              (std::vector<int>{0, 72, 0, 71, 0, 63, 0, 83}));
}

// Events that are all there at once, as after a paste.
class Pasted : public pc::term::EventSource {
public:
    explicit Pasted(std::deque<pc::term::Event> events) : events_(std::move(events)) {}
    bool next(pc::term::Event& e, int) override {
        if (events_.empty()) return false;
        e = events_.front();
        events_.pop_front();
        return true;
    }

private:
    std::deque<pc::term::Event> events_;
};

// SGR mouse reports: presses, motion with a button held, releases and the
// wheel, each a report and no key.
TEST(KeyDecoder, MouseReports) {
    std::deque<pc::term::Event> events;
    for (char32_t c : std::u32string(U"\x1b[<0;10;5M\x1b[<32;11;5M\x1b[<0;11;5m\x1b[<65;1;1M"
                                     U"\x1b[<2;3;4Mq\x1b[<2;3;4m"))
        events.push_back({pc::term::Named::none, c});
    Pasted src(std::move(events));
    pc::term::KeyDecoder d;
    std::deque<int> keys;
    d.pump(src, 0, keys);
    EXPECT_EQ(keys, std::deque<int>{'q'});
    struct Want {
        int row, col, buttons, wheel;
    };
    const Want want[] = {{4, 9, 1, 0}, {4, 10, 1, 0}, {4, 10, 0, 0},
                         {0, 0, 0, 1}, {3, 2, 2, 0},  {3, 2, 0, 0}};
    ASSERT_EQ(d.mouse().size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        const pc::term::MouseReport& r = d.mouse()[i];
        EXPECT_EQ(r.row, want[i].row) << i;
        EXPECT_EQ(r.col, want[i].col) << i;
        EXPECT_EQ(r.buttons, want[i].buttons) << i;
        EXPECT_EQ(r.wheel, want[i].wheel) << i;
    }
}

// However long a run of Escs or broken sequences, each is a key of its own
// or dropped, and decoding does not go deeper for each one.
TEST(KeyDecoder, LongRunsOfEscapesAndBrokenSequences) {
    constexpr int kRun = 1'000'000;
    const struct {
        const char* name;
        std::u32string unit;
        std::vector<int> keys;  // of each unit
    } cases[] = {
        {"escs", U"\x1b", {27}},
        {"esc_then_ctrl", U"\x1b\x01", {27, 1}},
        {"csi_cut_by_ctrl", U"\x1b[1\x02", {2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::deque<pc::term::Event> events;
        for (int i = 0; i < kRun; ++i)
            for (char32_t ch : c.unit) events.push_back({pc::term::Named::none, ch});
        Pasted src(std::move(events));
        std::deque<int> out;
        pc::term::KeyDecoder().pump(src, 0, out);
        ASSERT_EQ(out.size(), c.keys.size() * kRun);
        for (std::size_t i = 0; i < out.size(); ++i)
            if (out[i] != c.keys[i % c.keys.size()]) FAIL() << "key " << i << " is " << out[i];
    }
}

}  // namespace
