// The program around the scan: banner, usage, the analysis switch and the run over the named files.
#include "command_line.h"

#include <cstdint>

#include "report.h"
#include "source.h"

namespace tolven {

namespace {

constexpr std::string_view kBanner =
    "\n"
    "  Tolven Version 2.1   Copyright (c) 2026 the Zenfold project\n"
    "                 A small C code checker.\n";
constexpr std::string_view kUsage = "\nTOLVEN: Usage is TOLVEN [/A] <filename> [<filename>...]\n";

}  // namespace

std::string shown_name(std::string_view name) {
    std::string shown(name);
    for (char& ch : shown) {
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    }
    return shown;
}

bool is_analysis_switch(std::string_view arg) {
    return arg.size() >= 2 && arg[0] == '/' && (arg[1] == 'A' || arg[1] == 'a');
}

int run_tolven(int argc, const char* const* argv, Sink& out) {
    out.put(kBanner);
    if (argc < 2) {
        out.put(kUsage);
        return 1;
    }
    const bool analyze = is_analysis_switch(argv[1]);
    std::int64_t total = 0;
    bool failed = false;
    for (int i = analyze ? 2 : 1; i < argc; ++i) {
        const std::string name = argv[i];
        const std::string shown = shown_name(name);
        FileSource in(name);
        if (!in.is_open()) {
            out.put("\nTOLVEN: Error Opening ");
            out.put(shown);
            out.put("\n");
            failed = true;
            continue;
        }
        const FileResult result = report_file(in, shown, analyze, out);
        total += result.errors;
        failed = failed || result.failed;
    }
    return total != 0 || failed ? 1 : 0;
}

}  // namespace tolven
