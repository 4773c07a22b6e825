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
        Case{"incomplete_params", "\x1b[1;5", {}}, Case{"ctrl_up_unknown", "\x1b[1;5A", {}},
        Case{"unknown_tilde", "\x1b[99~", {}}, Case{"paste_marker", "\x1b[200~", {}},
        Case{"f11_has_no_pc_code", "\x1b[23~", {}}, Case{"unknown_then_key", "\x1b[99~q", {'q'}},
        Case{"mouse_report", "\x1b[M !!", {}}),
    [](const auto& info) { return std::string(info.param.name); });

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
