// The page printer's PDFs read back with poppler: every word where a
// printer of 80 columns and 66 lines would have put it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "common/temp_dir.h"
#include "order/order_record.h"
#include "order/printed_pages.h"
#include "pc/render/pdf_pages.h"
#include "print/pdf_words.h"
#include "zenfold/pc/headless.h"

namespace {

using pc::render::Paper;
using print_test::Word;

// What the order program prints for a filled-in order, with and without
// the survey's answers.
std::string printed(void (*page)(), bool surveyed) {
    order::OrderRecord& r = order::record();
    r = {};
    std::snprintf(r.name, sizeof r.name, "Nell Farrow");
    std::snprintf(r.title, sizeof r.title, "Analyst");
    std::snprintf(r.company, sizeof r.company, "Farrow & Sons");
    std::snprintf(r.address, sizeof r.address, "12 Kiln Row");
    std::snprintf(r.city, sizeof r.city, "Marlow");
    std::snprintf(r.state, sizeof r.state, "NY");
    std::snprintf(r.zip, sizeof r.zip, "10001");
    std::snprintf(r.phone, sizeof r.phone, "(212) 555-0199");
    std::snprintf(r.compiler, sizeof r.compiler, "MSC 5.x");
    std::snprintf(r.drive, sizeof r.drive, "1.2M 5.25\"");
    for (int i = 0; i < 9; ++i)
        std::snprintf(r.answers[i], sizeof r.answers[i], "answer <%d>", i + 1);
    r.day = 25, r.month = 12, r.year = 88, r.level = 2, r.surveyed = surveyed;
    const std::size_t before = pc::headless().printed().size();
    page();
    return pc::headless().printed().substr(before);
}

// The text layout of bytes that use only tabs, line and form feeds and
// carriage returns, as a plain reading of them gives it.
std::vector<Word> text_layout(const std::string& bytes) {
    std::vector<Word> out;
    int page = 1, row = 0, col = 0;
    std::string word;
    int word_col = 0;
    auto end_word = [&] {
        if (!word.empty()) out.push_back({page, row, word_col, word});
        word.clear();
    };
    for (char c : bytes) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') end_word();
        if (c == '\n') ++row;
        if (c == '\r') col = 0;
        if (c == '\f') ++page, row = 0;
        if (c == ' ') ++col;
        if (c == '\t') col = (col / 8 + 1) * 8;
        if (static_cast<unsigned char>(c) > ' ') {
            if (word.empty()) word_col = col;
            word += c;
            ++col;
        }
    }
    end_word();
    return out;
}

struct Printed {
    std::vector<Word> words;
    int pages;
    std::string size;
};

Printed print(const std::string& bytes, Paper paper) {
    test_support::TempDir dir;
    const std::string pdf = dir / "out.pdf";
    pc::render::PageLayout layout;
    layout.put(bytes);
    const int fd = open(pdf.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string why;
    EXPECT_TRUE(pc::render::write_pdf(layout.sheets(), paper, fd, &why)) << why;
    close(fd);
    Printed p{print_test::pdf_words(pdf, pc::render::grid_left(paper), pc::render::grid_top(paper)),
              print_test::pdf_pages(pdf), ""};
    const std::string info = print_test::run("pdfinfo '" + pdf + "'");
    const auto at = info.find("Page size:");
    if (at != std::string::npos) p.size = info.substr(at, info.find('\n', at) - at);
    std::sort(p.words.begin(), p.words.end());
    return p;
}

std::vector<Word> sorted(std::vector<Word> w) {
    std::sort(w.begin(), w.end());
    return w;
}

TEST(PagePdf, FormsReadBackAsTheirTextLayoutOnOnePage) {
    struct Case {
        const char* name;
        std::string bytes;
        Paper paper;
        const char* size;
    } cases[] = {
        {"order form, Letter", printed(order::print_order_form, false), Paper::letter,
         "612 x 792 pts (letter)"},
        {"order form with survey, A4", printed(order::print_order_form, true), Paper::a4,
         "595.276 x 841.89 pts (A4)"},
        {"mailing application, Letter", printed(order::print_mail_form, true), Paper::letter,
         "(letter)"},
        {"mailing application without survey, A4", printed(order::print_mail_form, false),
         Paper::a4, "(A4)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Printed p = print(c.bytes, c.paper);
        EXPECT_EQ(p.pages, 1);
        EXPECT_NE(p.size.find(c.size), std::string::npos) << p.size;
        EXPECT_GT(p.words.size(), 40u);
        EXPECT_EQ(p.words, sorted(text_layout(c.bytes)));
    }
}

TEST(PagePdf, ControlsLandWhereAPrinterPutsThem) {
    std::string sixty_seven;
    for (int i = 1; i <= 67; ++i) sixty_seven += "line" + std::to_string(i) + "\r\n";
    const std::string long_line = std::string(79, 'a') + "bc" + "\r\n";
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<Word> expected;  // sorted by page, row, column
        int pages;
    } cases[] = {
        {"a tab goes to the next multiple of 8",
         "ab\tc\t\td\r\n\t\t\t\t\t\t\t\t\t\t\te",
         {{1, 0, 0, "ab"}, {1, 0, 8, "c"}, {1, 0, 24, "d"}, {1, 2, 0, "e"}},
         1},
        {"backspace goes back one column, never before the first",
         "\b\bab   \b\b\bcd\r\n x\b\b\by",
         {{1, 0, 0, "abcd"}, {1, 1, 0, "yx"}},
         1},
        {"carriage return goes to column 0 of the same line",
         "      world\rhello\n there",
         {{1, 0, 0, "hello"}, {1, 0, 6, "world"}, {1, 1, 6, "there"}},
         1},
        {"a line feed keeps the column", "abc\ndef", {{1, 0, 0, "abc"}, {1, 1, 3, "def"}}, 1},
        {"a character past column 80 wraps",
         long_line,
         {{1, 0, 0, std::string(79, 'a') + "b"}, {1, 1, 0, "c"}},
         1},
        {"other control bytes are dropped", "a\x01\x1B\x7F\x07z\x0E", {{1, 0, 0, "az"}}, 1},
        {"67 lines give two pages", sixty_seven, {}, 2},
        {"a form feed right after a full page feeds no blank sheet",
         std::string(66, '\n') + "\fnext",
         {{2, 0, 0, "next"}},
         2},
        {"a form feed ends the page; one more gives a blank sheet",
         "one\f\ftwo",
         {{1, 0, 0, "one"}, {3, 0, 0, "two"}},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Printed p = print(c.bytes, Paper::letter);
        EXPECT_EQ(p.pages, c.pages);
        if (c.pages == 2 && c.expected.empty()) {
            ASSERT_EQ(p.words.size(), 67u);
            EXPECT_EQ(p.words[65], (Word{1, 65, 0, "line66"}));
            EXPECT_EQ(p.words[66], (Word{2, 0, 0, "line67"}));
        } else {
            EXPECT_EQ(p.words, c.expected);
        }
    }
}

TEST(PagePdf, NoPrintedCharacterGivesOneBlankPage) {
    const Printed p = print("\r\n\n", Paper::a4);
    EXPECT_EQ(p.pages, 1);
    EXPECT_TRUE(p.words.empty());
}

TEST(PagePdf, PaperSettingNamesA4OrLetterAndNothingElse) {
    using pc::render::Paper;
    const struct {
        const char* value;
        bool ok;
        Paper paper;
    } cases[] = {
        {nullptr, true, Paper::letter},  {"", true, Paper::letter},
        {"letter", true, Paper::letter}, {"LETTER", true, Paper::letter},
        {"a4", true, Paper::a4},         {"A4", true, Paper::a4},
        {"a5", false, Paper::letter},    {"a4 ", false, Paper::letter},
        {"legal", false, Paper::letter},
    };
    for (const auto& c : cases) {
        Paper p = Paper::letter;
        std::string why;
        EXPECT_EQ(pc::render::parse_paper(c.value, &p, &why), c.ok)
            << (c.value ? c.value : "unset");
        if (c.ok) {
            EXPECT_EQ(p, c.paper) << c.value;
        } else {
            EXPECT_EQ(why, std::string("ZENFOLD_PAPER is '") + c.value + "': use a4 or letter");
        }
    }
}

}  // namespace
