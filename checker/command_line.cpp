// The program around the scan: banner, usage, the switches and the run over the named files.
#include "command_line.h"

#include <cstdint>
#include <string>

#include "report.h"
#include "source.h"
#include "zenfold/maker.h"

namespace tolven {

namespace {

std::string banner() {
    std::string text = "\n  Tolven Version 2.1   ";
    text += zf::maker::kCopyright;
    text += "\n                 A small C code checker.\n";
    return text;
}
constexpr std::string_view kUsage = "\nTOLVEN: Usage is TOLVEN [/A] <filename> [<filename>...]\n";

}  // namespace

std::string shown_name(std::string_view name) {
    std::string shown(name);
    for (char& ch : shown) {
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    }
    return shown;
}

std::optional<ScanSettings> parse_switch(std::string_view arg) {
    if (arg.size() < 2 || arg[0] != '/') return std::nullopt;
    ScanSettings settings;
    std::size_t i = 1;
    for (; i < arg.size(); ++i) {
        const char letter = arg[i];
        if (letter == 'A' || letter == 'a') {
            settings.analyze = true;
        } else if (letter == 'L' || letter == 'l') {
            settings.line_comments = true;
        } else {
            break;
        }
    }
    if (i == 1) return std::nullopt;
    return settings;
}

int run_tolven(int argc, const char* const* argv, Sink& out) {
    out.put(banner());
    if (argc < 2) {
        out.put(kUsage);
        return 1;
    }
    // Switches come before the names; one that sets nothing new is a name,
    // as a second "/A" always was.
    ScanSettings settings;
    int first = 1;
    for (; first < argc; ++first) {
        const std::optional<ScanSettings> given = parse_switch(argv[first]);
        if (!given || ((!given->analyze || settings.analyze) &&
                       (!given->line_comments || settings.line_comments))) {
            break;
        }
        settings.analyze = settings.analyze || given->analyze;
        settings.line_comments = settings.line_comments || given->line_comments;
    }
    std::int64_t total = 0;
    bool failed = false;
    for (int i = first; i < argc; ++i) {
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
        const FileResult result = report_file(in, shown, settings, out);
        total += result.errors;
        failed = failed || result.failed;
    }
    return total != 0 || failed ? 1 : 0;
}

}  // namespace tolven
