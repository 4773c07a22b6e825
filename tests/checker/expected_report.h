// The banner and the frame of one file's report, as the end-to-end tests expect them.
#pragma once

#include <string>
#include <string_view>

#include "zenfold/maker.h"

namespace tolven_test {

inline const std::string kBanner = std::string("\n  Tolven Version 2.1   ") +
                                   zf::maker::kCopyright +
                                   "\n                 A small C code checker.\n";

inline std::string upper_case(std::string_view name) {
    std::string shown(name);
    for (char& ch : shown) {
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    }
    return shown;
}

// One file's report as the checker lays it out around its parts.
inline std::string expected_report(std::string_view file, bool analyze, std::string_view messages,
                                   std::string_view summary, long errors) {
    const std::string name = upper_case(file);
    std::string report = analyze ? "\n        Checking and Analyzing " : "\n        Checking ";
    report += name + "\n\n";
    report += messages;
    report += "\n";
    report += summary;
    report += "\n        " + std::to_string(errors) + " Errors found in " + name + "\n";
    report += analyze ? "        Check and Analysis of " : "        Check of ";
    report += name + " Completed\n";
    return report;
}

}  // namespace tolven_test
