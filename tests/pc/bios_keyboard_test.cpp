// The keyboard BIOS (int 16h), its data area, and console input beside it.
#include <gtest/gtest.h>
#include <zenfold/pc/console.h>
#include <zenfold/pc/headless.h>
#include <zenfold/pc/services.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "pc/machine/key_table.h"

namespace {

pc::Regs int16(int function) {
    pc::Regs r;
    r.ah = static_cast<std::uint8_t>(function);
    pc::int86(0x16, r);
    return r;
}

const pc::KeyRow& row(const std::string& name) {
    for (const pc::KeyRow& r : pc::key_table())
        if (r.name == name) return r;
    throw std::runtime_error("no key " + name);
}

TEST(PcKeyTable, TheEnhancedKeyboardsCodes) {
    struct Case {
        const char* name;
        int bios;
        const char* terminal;
    };
    const Case cases[] = {
        {"F1", 0x3B00, "\x1bOP"},
        {"Shift-F1", 0x5400, "\x1b[1;2P"},
        {"Ctrl-F1", 0x5E00, "\x1b[1;5P"},
        {"Alt-F1", 0x6800, "\x1b[1;3P"},
        {"F10", 0x4400, "\x1b[21~"},
        {"Shift-F10", 0x5D00, "\x1b[21;2~"},
        {"F11", 0x8500, "\x1b[23~"},
        {"F12", 0x8600, "\x1b[24~"},
        {"Ctrl-F12", 0x8A00, "\x1b[24;5~"},
        {"Alt-F12", 0x8C00, "\x1b[24;3~"},
        {"Up", 0x48E0, "\x1b[A"},
        {"Ctrl-Left", 0x73E0, "\x1b[1;5D"},
        {"Ctrl-Right", 0x74E0, "\x1b[1;5C"},
        {"Ctrl-Home", 0x77E0, "\x1b[1;5H"},
        {"Ctrl-End", 0x75E0, "\x1b[1;5F"},
        {"Ctrl-PgUp", 0x84E0, "\x1b[5;5~"},
        {"Ctrl-PgDn", 0x76E0, "\x1b[6;5~"},
        {"Alt-Up", 0x9800, "\x1b[1;3A"},
        {"Shift-Del", 0x53E0, "\x1b[3;2~"},
        {"Keypad Up", 0x4800, ""},
        {"Keypad 5", 0x4C00, "\x1b[E"},
        {"Keypad Enter", 0xE00D, "\x1bOM"},
        {"A", 0x1E61, "a"},
        {"Shift-A", 0x1E41, "A"},
        {"Ctrl-A", 0x1E01, "\x01"},
        {"Alt-A", 0x1E00,
         "\x1b"
         "a"},
        {"Ctrl-H", 0x2308, ""},
        {"Backspace", 0x0E08, "\x7f"},
        {"Shift-Tab", 0x0F00, "\x1b[Z"},
        {"Ctrl-2", 0x0300, ""},
        {"Alt-1", 0x7800,
         "\x1b"
         "1"},
        {"Alt-=", 0x8300, "\x1b="},
    };
    for (const Case& c : cases) {
        const pc::KeyRow& r = row(c.name);
        EXPECT_EQ(r.bios, c.bios) << c.name;
        if (c.bios != 0x0300) {
            EXPECT_EQ(r.terminal, c.terminal) << c.name;
        }
    }
    EXPECT_EQ(row("Ctrl-2").terminal, std::string(1, '\0'));
}

TEST(PcKeyTable, NamesAndEventsAreEachOneKey) {
    std::set<std::string> names, events;
    for (const pc::KeyRow& r : pc::key_table()) {
        EXPECT_TRUE(names.insert(r.name).second) << r.name;
        EXPECT_TRUE(events.insert(r.code + "/" + r.key + "/" + std::to_string(r.mods)).second)
            << r.name;
        if (!r.terminal.empty()) {
            EXPECT_EQ(pc::row_for_terminal(r.terminal), &r) << r.name;
        }
    }
}

TEST(Int16, EveryKeyThroughEachFunctionAndConsoleInput) {
    auto& h = pc::headless();
    const auto& table = pc::key_table();
    for (const pc::KeyRow& r : table) h.keystroke(r.bios);
    for (const pc::KeyRow& r : table) {
        EXPECT_EQ(int16(0x10).ax(), r.bios) << r.name;
    }

    for (const pc::KeyRow& r : table) h.keystroke(r.bios);
    for (const pc::KeyRow& r : table) {
        for (int b : pc::console_bytes(r.bios)) EXPECT_EQ(pc::getch(), b) << r.name;
    }

    // Function 00h: the older keyboard's codes; its missing keys skipped.
    for (const pc::KeyRow& r : table) h.keystroke(r.bios);
    h.key('.');
    for (const pc::KeyRow& r : table) {
        const int w = pc::compatible_word(r.bios);
        if (w >= 0) {
            EXPECT_EQ(int16(0x00).ax(), w) << r.name;
        }
    }
    EXPECT_EQ(int16(0x00).al, '.');
}

TEST(Int16, OlderFunctionsGiveOlderCodes) {
    struct Case {
        int word, compatible;
    };
    const Case cases[] = {{0x48E0, 0x4800}, {0x73E0, 0x7300}, {0xE00D, 0x1C0D},
                          {0xE02F, 0x352F}, {0x8500, -1},     {0x9800, -1},
                          {0x4C00, -1},     {0x3B00, 0x3B00}, {0x1E61, 0x1E61}};
    for (const Case& c : cases) EXPECT_EQ(pc::compatible_word(c.word), c.compatible) << c.word;
}

TEST(Int16, KeysGivenAsBytesTakeTheUsualKey) {
    auto& h = pc::headless();
    h.key('a');
    h.scan(72);
    h.key(13);
    h.scan(pc::compatible_word(0x8500) < 0 ? 133 : 0);
    EXPECT_EQ(int16(0x10).ax(), 0x1E61);
    EXPECT_EQ(int16(0x10).ax(), 0x48E0);
    EXPECT_EQ(int16(0x10).ax(), 0x1C0D);
    EXPECT_EQ(int16(0x10).ax(), 0x8500);
}

TEST(Int16, StatusLooksWithoutTakingAndSkipsWhatTheOlderKeyboardLacked) {
    auto& h = pc::headless();
    pc::Regs r = int16(0x01);
    EXPECT_TRUE(r.zero);
    h.keystroke(0x8500);  // F11
    h.keystroke(0x4800);
    r = int16(0x11);
    EXPECT_FALSE(r.zero);
    EXPECT_EQ(r.ax(), 0x8500);
    EXPECT_EQ(int16(0x11).ax(), 0x8500) << "looking takes nothing";
    r = int16(0x01);
    EXPECT_FALSE(r.zero);
    EXPECT_EQ(r.ax(), 0x4800) << "F11 was skipped";
    EXPECT_EQ(h.keys_left(), 0);
    // Console input reads what the BIOS buffer holds, whole.
    EXPECT_TRUE(pc::kbhit());
    EXPECT_EQ(pc::getch(), 0);
    EXPECT_TRUE(pc::kbhit());
    EXPECT_EQ(pc::getch(), 72);
    EXPECT_TRUE(int16(0x11).zero);
}

TEST(Int16, TheBufferLivesInTheDataArea) {
    auto& h = pc::headless();
    h.keystroke(0x3B00);
    int16(0x11);
    const std::uint8_t* bda = pc::mk_fp(0x40, 0);
    EXPECT_EQ(bda[0x1A] | bda[0x1B] << 8, 0x1E);
    EXPECT_EQ(bda[0x1C] | bda[0x1D] << 8, 0x20);
    EXPECT_EQ(bda[0x1E] | bda[0x1F] << 8, 0x3B00);
    EXPECT_EQ(pc::mk_fp(0, 0x41E), bda + 0x1E);
    // A keystroke stored as if typed; fifteen fit.
    pc::Regs r;
    int stored = 0;
    for (int i = 0; i < 20; ++i) {
        r.ah = 0x05;
        r.set_cx(static_cast<std::uint16_t>(0x1E61 + i));
        pc::int86(0x16, r);
        stored += r.al == 0;
    }
    EXPECT_EQ(stored, 14);
    EXPECT_EQ(int16(0x10).ax(), 0x3B00);
    EXPECT_EQ(pc::getch(), 'a');
    EXPECT_EQ(pc::getch(), 'b');
}

TEST(Int16, ShiftStateAndTheInsertToggle) {
    auto& h = pc::headless();
    EXPECT_EQ(int16(0x02).al, 0);
    h.shift(0x0C06 | 0x20 << 8);  // Ctrl and left Shift, right Ctrl and Alt, Num Lock held
    pc::Regs r = int16(0x12);
    EXPECT_EQ(r.al, 0x06);
    EXPECT_EQ(r.ah, 0x2C);
    EXPECT_EQ(pc::mk_fp(0x40, 0x17)[0], 0x06);
    EXPECT_EQ(pc::mk_fp(0x40, 0x18)[0], 0x20);
    h.shift(0);
    h.scan(82);           // Ins
    h.keystroke(0x5230);  // keypad 0 with Num Lock on: no toggle
    int16(0x10);
    int16(0x10);
    EXPECT_EQ(int16(0x02).al, 0x80);
    // Read by console input straight from the host, as getch reads it; an R
    // (52h, as Insert's scan code) is no Insert.
    h.scan(82);
    h.text("R");
    EXPECT_EQ(pc::getch(), 0);
    EXPECT_EQ(pc::getch(), 82);
    EXPECT_EQ(pc::getch(), 'R');
    EXPECT_EQ(int16(0x02).al, 0x00) << "off again";
}

}  // namespace

namespace {

std::string js_string(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// The browser page's copy of the table: each key's event and the bytes
// console input reads for it.
std::string page_table() {
    std::string s =
        "// Every key of the PC keyboard as the browser names it, and the bytes\n"
        "// console input reads for it: written from the machine's key table by\n"
        "// the test PcKeyTable.ThePagesCopyIsCurrent (ZENFOLD_WRITE_KEY_TABLE=1).\n"
        "// [name, KeyboardEvent.code, KeyboardEvent.key, modifiers (Shift 1, Ctrl 2,\n"
        "// Alt 4), bytes]\n"
        "export const KEY_TABLE = [\n";
    for (const pc::KeyRow& r : pc::key_table()) {
        s += "  [" + js_string(r.name) + ", " + js_string(r.code) + ", " + js_string(r.key) + ", " +
             std::to_string(r.mods) + ", [";
        const std::vector<int> b = pc::console_bytes(r.bios);
        for (std::size_t i = 0; i < b.size(); ++i) s += (i ? ", " : "") + std::to_string(b[i]);
        s += "]],\n";
    }
    return s + "];\n";
}

// The manual's table: a row a key, a column for it alone and with each of
// Shift, Ctrl and Alt, each cell its keystroke.
std::string manual_table() {
    std::vector<std::string> keys;
    std::map<std::string, std::array<int, 5>> cells;
    for (const pc::KeyRow& r : pc::key_table()) {
        const std::size_t dash = r.mods ? r.name.find('-') : std::string::npos;
        const std::string base = r.mods ? r.name.substr(dash + 1) : r.name;
        if (!cells.count(base)) {
            keys.push_back(base);
            cells[base].fill(-1);
        }
        cells[base][r.mods] = r.bios;
    }
    const auto cell = [](int w) {
        if (w < 0) return std::string("\\(em");
        char buf[16];
        std::snprintf(buf, sizeof buf, "%04X", w);
        return std::string(buf);
    };
    std::string s =
        ".Bl -column \"Keypad Enter\" \"0000\" \"0000\" \"0000\" \"0000\" -offset indent\n"
        ".It Sy key Ta Sy alone Ta Sy Shift Ta Sy Ctrl Ta Sy Alt\n";
    for (const std::string& k : keys) {
        const auto& c = cells[k];
        std::string name = k;
        if (name == "\\") name = "\\e";
        if (name == "'" || name == ".") name = "\\&" + name;
        s += ".It " + name + " Ta " + cell(c[0]) + " Ta " + cell(c[1]) + " Ta " + cell(c[2]) +
             " Ta " + cell(c[4]) + "\n";
    }
    return s + ".El\n";
}

TEST(PcKeyTable, TheManualsTableIsCurrent) {
    const std::string path = std::string(ZENFOLD_SOURCE_DIR) + "/docs/man/zenfold.7";
    std::ifstream in(path, std::ios::binary);
    std::string page{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string begin = ".\\\" The key table begins\n", end = ".\\\" The key table ends\n";
    const std::size_t from = page.find(begin), to = page.find(end);
    ASSERT_NE(from, std::string::npos) << path;
    ASSERT_NE(to, std::string::npos) << path;
    const std::string want = manual_table();
    if (const char* w = std::getenv("ZENFOLD_WRITE_KEY_TABLE"); w && *w == '1') {
        page.replace(from + begin.size(), to - from - begin.size(), want);
        std::ofstream(path, std::ios::binary) << page;
        return;
    }
    EXPECT_EQ(page.substr(from + begin.size(), to - from - begin.size()), want)
        << path << " differs from the key table: run this test with "
        << "ZENFOLD_WRITE_KEY_TABLE=1 to write it again";
}

TEST(PcKeyTable, ThePagesCopyIsCurrent) {
    const std::string path = std::string(ZENFOLD_SOURCE_DIR) + "/web/key_table.js";
    const std::string want = page_table();
    if (const char* w = std::getenv("ZENFOLD_WRITE_KEY_TABLE"); w && *w == '1') {
        std::ofstream(path, std::ios::binary) << want;
    }
    std::ifstream in(path, std::ios::binary);
    const std::string have{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(have, want) << path << " differs from the key table: run this test with "
                          << "ZENFOLD_WRITE_KEY_TABLE=1 to write it again";
}

}  // namespace
