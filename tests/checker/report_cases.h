/*
 * Supplies the rows of a parameterized test that runs the checker on each text and compares the
 * whole output. A row splits the expected output into what is written during the scan, what is
 * written once the end is reached, and the error total; the test hands these to expected_report,
 * which builds the report around them. The split matters because a second test compares the
 * messages alone with those of the reference scan, which writes no summary. A row must therefore
 * agree in all three parts, and a line put in the wrong one fails at least one of the tests.
 */
#pragma once

// Small files with everything the checker prints for them: the per-line
// messages, the end-of-file summary lines and the error count. The file
// name is the one given on the command line; reports show it upper-cased.

#include <ostream>
#include <string_view>

namespace tolven_test {

// Filled by position in the table, so a new or moved field means changing each row. The members
// are plain pointers, views and numbers, which lets the whole table be a compile-time constant
// that points into string literals.
struct ReportCase {
    // Becomes the last part of the gtest name, so it must be unique in the table and hold just
    // letters, digits and underscores. A duplicate or a blank in it stops the whole test program
    // at registration, not just that one case.
    const char* id;  // test name
    // Used both as the name of the file to create and as the command line argument. Rows may share
    // a name, as the cont.c rows do, because each test writes into a temporary directory of its
    // own.
    const char* file;
    // A view and not a C string, since the bytes may include NUL. OddBytesAreOrdinary holds two
    // and needs its sv suffix: without it the view would end at the first NUL, after 6 bytes. Its
    // second NUL stands between / and *, so no comment opens and the ( after it is counted as 1
    // too many.
    std::string_view text;
    // True adds /A to the command line. It affects the messages but neither the summary nor the
    // error count: Diagnostic6 and Diagnostic6NotWithoutAnalysis share one text, and just the
    // semicolon message goes away in the second.
    bool analyze;
    std::string_view messages;
    // Lines in the fixed order parentheses, braces, brackets, then open comment or quote, whatever
    // the order in the text: OpenersInOrder has its brackets before its brace, yet the brace line
    // comes first. A quote still open at the end of the file belongs here, while one cut off by a
    // newline belongs in the messages.
    std::string_view summary;
    // Not the number of lines printed. It is one for each missing quote message, plus the counts
    // in the summary, plus one for an open comment or quote at the end. ClosersInOrder gives 1 + 3
    // + 2 + 1 = 7. Analysis messages add nothing, so Diagnostic14 prints a message and still
    // expects 0.
    long errors;
};

// gtest shows a failing case by its name.
inline void PrintTo(const ReportCase& c, std::ostream* os) {
    *os << c.id;
}

using namespace std::string_view_literals;

inline constexpr ReportCase kReportCases[] = {
    // The report frame and the balances.
    {"Clean", "clean.c", "int main(void)\n{\n    return 0;\n}\n", false, "", "", 0},
    {"CleanAnalyzed", "clean.c", "int main(void)\n{\n    return 0;\n}\n", true, "", "", 0},
    {"Empty", "empty.c", "", false, "", "", 0},
    {"EmptyAnalyzed", "empty.c", "", true, "", "", 0},
    {"NoFinalNewline", "tail.c", "int x = (1);", false, "", "", 0},
    {"ExtraBrace", "brace.c", "int f(void)\n{\n}\n}\n", false, "",
     "TOLVEN: 1 extra }'s or missing {'s.\n", 1},
    {"ExtraBraceAnalyzed", "brace.c", "int f(void)\n{\n}\n}\n", true,
     "Line 0004:  An extra } or missing {.\n", "TOLVEN: 1 extra }'s or missing {'s.\n", 1},
    {"MissingBrace", "open.c", "int f(void)\n{\n    if (x) {\n}\n", false, "",
     "TOLVEN: 1 too many {'s.\n", 1},
    {"OpenersInOrder", "open.c", "((([[{\n", false, "",
     "TOLVEN: 3 too many ('s.\nTOLVEN: 1 too many {'s.\nTOLVEN: 2 too many ['s.\n", 6},
    {"ClosersInOrder", "close.c", ")]]}}}\n/*", false, "",
     "TOLVEN: 1 too many )'s.\nTOLVEN: 3 extra }'s or missing {'s.\nTOLVEN: 2 too many ]'s.\n"
     "TOLVEN: EOF with comment open.  Comment opened on line 0002.\n",
     7},

    // Comments and quoted text.
    {"CommentOpenAtEnd", "comment.c", "int x;\n/* never\nclosed\n", false, "",
     "TOLVEN: EOF with comment open.  Comment opened on line 0002.\n", 1},
    {"MissingQuotes", "quotes.c", "char *s = \"abc;\nchar c = 'x;\nint y;\n", false,
     "Line 0001:  Missing double quote.  Diagnostics now inaccurate.\n"
     "Line 0002:  Missing single quote.  Diagnostics now inaccurate.\n",
     "", 2},
    {"DoubleQuoteOpenAtEnd", "quote.c", "char *s = \"abc", false, "",
     "TOLVEN: EOF with double quote open.\n", 1},
    {"SingleQuoteOpenAtEnd", "quote.c", "c = 'a", false, "",
     "TOLVEN: EOF with single quote open.\n", 1},
    {"EscapedQuotesAndBackslashes", "esc.c",
     "char a = '\\\\', b = '\\'', c = '\"';\nchar *s = \"'\\\"\\\\\";\n", false, "", "", 0},
    {"NothingCountsInsideCommentsOrQuotes", "inside.c",
     "char *s = \"([{\"; char c = '}'; /* ) ] } \" ' */\nint x;\n", false, "", "", 0},
    {"SlashStarSlashOpensAndCloses", "sss.c", "/*/ 'x */\n", false,
     "Line 0001:  Missing single quote.  Diagnostics now inaccurate.\n", "", 1},
    {"CommentsDoNotNest", "nest.c", "/* a /* b */ c */\n", false, "", "", 0},
    {"CommentClosedByItsOwnStar", "star.c", "/**/ x; /***/ y;\n", false, "", "", 0},
    {"OnlySlashStarComments", "cpp.c", "x = 1; // don't\ny = (2;\n", false,
     "Line 0001:  Missing single quote.  Diagnostics now inaccurate.\n",
     "TOLVEN: 1 too many ('s.\n", 2},
    {"OddBytesAreOrdinary", "bytes.c", "s = \"\xff\0\x80\";\n/\0* x\x01(\n"sv, false, "",
     "TOLVEN: 1 too many ('s.\n", 1},

    // Three backslashes escape the quote after them; four do not.
    {"ThreeBackslashesEscape", "bs3.c", "s = \"a\\\\\\\"b\";\nc = '\\\\\\'';\n", false, "", "", 0},
    {"FourBackslashesDoNot", "bs4.c", "s = \"a\\\\\\\\\"; t = (1;\n", false, "",
     "TOLVEN: 1 too many ('s.\n", 1},

    // A backslash at the end of a line continues quoted text.
    {"ContinuedString", "cont.c", "s = \"abc\\\ndef\";\nc = 'y;\n", false,
     "Line 0003:  Missing single quote.  Diagnostics now inaccurate.\n", "", 1},
    {"ContinuedStringCrLf", "cont.c", "s = \"abc\\\r\ndef\";\r\nint x;\r\n", false, "", "", 0},
    {"ContinuedCharConstant", "cont.c", "c = '\\\n';\n", false, "", "", 0},
    {"SplicedBackslashEscapesNothing", "cont.c", "s = \"abc\\\n\"; t = (1;\n", false, "",
     "TOLVEN: 1 too many ('s.\n", 1},
    {"BackslashThenTwoNewlines", "cont.c", "s = \"abc\\\n\nx\";\n", false,
     "Line 0002:  Missing double quote.  Diagnostics now inaccurate.\n"
     "Line 0003:  Missing double quote.  Diagnostics now inaccurate.\n",
     "", 2},
    {"BackslashCrCrLfIsNoSplice", "cont.c", "s = \"abc\\\r\r\ndef\";\n", false,
     "Line 0001:  Missing double quote.  Diagnostics now inaccurate.\n"
     "Line 0002:  Missing double quote.  Diagnostics now inaccurate.\n",
     "", 2},
    {"SpliceInsideEscapedPair", "cont.c", "s = \"\\\\\\\n\" x;\n", false, "", "", 0},
    // As in C, the splice goes before escapes are read: the backslash left
    // before it escapes the quote that follows.
    {"SpliceAfterEscapedBackslash", "cont.c", "s = \"a\\\\\n\" x;\n", false,
     "Line 0002:  Missing double quote.  Diagnostics now inaccurate.\n", "", 1},

    // Carriage returns are ordinary characters.
    {"CrLfClean", "crlf.c", "int main()\r\n{\r\n  return 0;\r\n}\r\n", false, "", "", 0},
    {"CrLfOpenString", "crlf.c", "int main()\r\n{\r\n  char *s = \"x;\r\n}\r\n", true,
     "Line 0003:  Missing double quote.  Diagnostics now inaccurate.\n", "", 1},

    // The analysis diagnostics, 1 to 15.
    {"Diagnostic1And7", "d1.c", "int f(a[\n{\n}\n", true,
     "Line 0002:  New function started with 1 ('s open.\n"
     "Line 0002:  New function started with 1 ['s open.\n",
     "TOLVEN: 1 too many ('s.\nTOLVEN: 1 too many ['s.\n", 2},
    {"Diagnostic1Counts", "d1.c", "int f((\n{\n}\n", true,
     "Line 0002:  New function started with 2 ('s open.\n", "TOLVEN: 2 too many ('s.\n", 2},
    {"Diagnostic2", "d2.c", "int f(void)\n{\n  x = g(1\n}\n", true,
     "Line 0004:  Function ended with 1 ('s open.\n", "TOLVEN: 1 too many ('s.\n", 1},
    {"Diagnostic3And9", "d3.c", "int f(void)\n{\n  if (x[ {\n  }\n}\n", true,
     "Line 0003:  Block started with 1 ('s open.\n"
     "Line 0003:  Block started with 1 ['s open.\n",
     "TOLVEN: 1 too many ('s.\nTOLVEN: 1 too many ['s.\n", 2},
    {"Diagnostic4", "d4.c", "int f(void)\n{\n  {\n    x = g(1\n  }\n}\n", true,
     "Line 0005:  Block ended with 1 ('s open.\n", "TOLVEN: 1 too many ('s.\n", 1},
    {"Diagnostic5Once", "d5.c", "x = 1);\ny = 2;\n", true,
     "Line 0001:  1 extra )'s or missing ('s.\n", "TOLVEN: 1 too many )'s.\n", 1},
    {"Diagnostic6", "d6.c", "int f(void) {\n  x = (1;\n}\n", true,
     "Line 0002:  Semicolon with 1 extra ('s or missing )'s.\n", "TOLVEN: 1 too many ('s.\n", 1},
    {"Diagnostic6NotWithoutAnalysis", "d6.c", "int f(void) {\n  x = (1;\n}\n", false, "",
     "TOLVEN: 1 too many ('s.\n", 1},
    {"Diagnostic8", "d8.c", "int f(void)\n{\n  x = a[1\n}\n", true,
     "Line 0004:  Function ended with 1 ['s open.\n", "TOLVEN: 1 too many ['s.\n", 1},
    {"Diagnostic10", "d10.c", "int f(void)\n{\n  {\n    x = a[1\n  }\n}\n", true,
     "Line 0005:  Block ended with 1 ['s open.\n", "TOLVEN: 1 too many ['s.\n", 1},
    {"Diagnostic11EachTime", "d11.c", "x = a]];\n", true,
     "Line 0001:  1 extra ]'s or missing ['s.\nLine 0001:  1 extra ]'s or missing ['s.\n",
     "TOLVEN: 2 too many ]'s.\n", 2},
    {"Diagnostic12", "d12.c", "x = a[1;\n", true,
     "Line 0001:  Semicolon with 1 extra ['s or missing ]'s.\n", "TOLVEN: 1 too many ['s.\n", 1},
    {"Diagnostic13", "d13.c", "}\n", true, "Line 0001:  An extra } or missing {.\n",
     "TOLVEN: 1 extra }'s or missing {'s.\n", 1},
    {"Diagnostic14", "d14.c", "for (i = 0; i < n; i++; j++) x();\n", true,
     "Line 0001:  A for statement with 1 extra ;'s.\n", "", 0},
    {"Diagnostic14Counts", "d14.c", "for (a;b;c;d;e) x;\n", true,
     "Line 0001:  A for statement with 2 extra ;'s.\n", "", 0},
    {"Diagnostic15OneSemicolon", "d15.c", "for (i = 0; i < n) x();\n", true,
     "Line 0001:  A for statement without two ;'s.\n", "", 0},
    {"Diagnostic15NoSemicolon", "d15.c", "for (x) y;\n", true,
     "Line 0001:  A for statement without two ;'s.\n", "", 0},

    // The for statement and its look-ahead.
    {"ForWithTwoSemicolons", "for.c", "for (i = 0; i < f(n); i++) x();\nfor (;;) y();\n", true, "",
     "", 0},
    {"ForAtEndOfFile", "for.c", "for(;;)", true, "", "", 0},
    {"ForAsLastWord", "for.c", "int a;\nfor", true, "", "", 0},
    {"ForAfterDigit", "for.c", "x1for(a;b);\n", true,
     "Line 0001:  A for statement without two ;'s.\n", "", 0},
    {"ForOnItsOwnLine", "for.c", "for\n(a;\nb)\n;\n", true,
     "Line 0003:  A for statement without two ;'s.\n", "", 0},
    {"FormatIsNoFor", "names.c", "format(a;b);\nfor(a;b);\n", true,
     "Line 0001:  Semicolon with 1 extra ('s or missing )'s.\n"
     "Line 0001:  1 extra )'s or missing ('s.\n"
     "Line 0002:  A for statement without two ;'s.\n",
     "", 0},
    {"ForwardIsNoFor", "names.c", "forward(a;b);\n", true,
     "Line 0001:  Semicolon with 1 extra ('s or missing )'s.\n"
     "Line 0001:  1 extra )'s or missing ('s.\n",
     "", 0},
    {"PlatformIsNoFor", "names.c", "platform(a;b);\n", true,
     "Line 0001:  Semicolon with 1 extra ('s or missing )'s.\n"
     "Line 0001:  1 extra )'s or missing ('s.\n",
     "", 0},
    {"MyForIsNoFor", "names.c", "my_for(a;b);\nfor_x(a;b);\n", true,
     "Line 0001:  Semicolon with 1 extra ('s or missing )'s.\n"
     "Line 0001:  1 extra )'s or missing ('s.\n"
     "Line 0002:  Semicolon with 1 extra ('s or missing )'s.\n"
     "Line 0002:  1 extra )'s or missing ('s.\n",
     "", 0},
    {"ForInCommentOrStringIsNoFor", "names.c", "/* for */ \"for\" (a;b);\n", true,
     "Line 0001:  Semicolon with 1 extra ('s or missing )'s.\n"
     "Line 0001:  1 extra )'s or missing ('s.\n",
     "", 0},
    {"ForSeenWaitsForItsParen", "for.c", "for x; (a;b;c;d) y;\n", true,
     "Line 0001:  A for statement with 1 extra ;'s.\n", "", 0},
};

}  // namespace tolven_test
