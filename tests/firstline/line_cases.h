// Sources and the lines to keep from them, for the filter's, the copy's and the program's tests.
#pragma once

#include <string>
#include <vector>

namespace grent_test {

// One source and the lines grent must keep from it, exactly.
struct LineCase {
    std::string name;
    std::string source;
    std::string kept;
};

inline std::string line_of(std::size_t length, char first = 'x') {
    std::string line(length, 'y');
    line[0] = first;
    return line + "\n";
}

// Some megabytes of kept and dropped lines of many lengths, so that lines
// straddle the program's own blocks.
inline LineCase many_blocks() {
    LineCase c{"ManyBlocks", "", ""};
    const char firsts[] = {'i', ' ', '\t', '#', '\n', '}', '\r', '/'};
    for (std::size_t i = 0; c.source.size() < 3'000'000; ++i) {
        const char first = firsts[i % sizeof firsts];
        const std::string line = first == '\n' ? "\n" : line_of(1 + (i * 7919) % 3000, first);
        c.source += line;
        if (first != ' ' && first != '\t' && first != '\n' && first != '\r') c.kept += line;
    }
    return c;
}

inline const std::vector<LineCase>& line_cases() {
    using namespace std::string_literals;
    static const std::vector<LineCase> cases{
        {"EmptySource", "", ""},
        {"EmptyLines", "\n\nint a;\n\n\nint b;\n\n", "int a;\nint b;\n"},
        {"LeadingSpace", "f()\n    body;\n  x\n}\n", "f()\n}\n"},
        {"LeadingTab", "a\n\tb\nc\n", "a\nc\n"},
        {"LeadingFormFeed", "a\n\fpage\nc\n", "a\nc\n"},
        {"LeadingVerticalTab", "a\n\vb\nc\n", "a\nc\n"},
        {"LeadingCarriageReturn", "a\n\rb\n\r\nc\r\n", "a\nc\r\n"},
        {"InnerWhiteSpaceKept", "int\tf( int a ) \n", "int\tf( int a ) \n"},
        {"HighBytesAreNotWhiteSpace", "\xe9t\xe9\n\x80x\n\xff\n \xa0\n",
         "\xe9t\xe9\n\x80x\n\xff\n"},
        {"NulIsNotWhiteSpace", "\0a\n\0\n"s, "\0a\n\0\n"s},
        {"LastLineWithoutNewlineKept", "a\nb", "a\nb"},
        {"LastLineWithoutNewlineDropped", "a\n b", "a\n"},
        {"OnlyWhiteSpace", " \t\n\n\r\n\f", ""},
        {"Line98", line_of(98) + " in\n" + "next\n", line_of(98) + "next\n"},
        {"Line99", line_of(99) + " in\n" + "next\n", line_of(99) + "next\n"},
        {"Line100", line_of(100) + " in\n" + "next\n", line_of(100) + "next\n"},
        // A long line whose later stretches begin with blanks is still one line.
        {"LongLineWithBlanksInside", "x" + std::string(250, ' ') + "\n",
         "x" + std::string(250, ' ') + "\n"},
        {"Line100000", line_of(100000) + "next\n", line_of(100000) + "next\n"},
        {"IndentedLine100000Dropped", "a\n" + line_of(100000, ' ') + "b\n", "a\nb\n"},
        {"Line100000WithoutNewline", "a\n" + line_of(100000).substr(0, 100000),
         "a\n" + line_of(100000).substr(0, 100000)},
        many_blocks(),
    };
    return cases;
}

}  // namespace grent_test
