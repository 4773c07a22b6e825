// The program around the scan: banner, usage, the switches and the run over the named files.
#include "command_line.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <new>
#include <string>

#include "report.h"
#include "source.h"
#include "zenfold/maker.h"

namespace tolven {

namespace {

// Put together when compiled, so that showing it needs no memory.
constexpr std::string_view kBannerHead = "\n  Tolven Version 2.1   ";
constexpr std::string_view kBannerTail = "\n                 A small C code checker.\n";
constexpr std::string_view kNotice = zf::maker::kCopyright;
constexpr auto kBannerText = [] {
    std::array<char, kBannerHead.size() + kNotice.size() + kBannerTail.size()> text{};
    auto at = std::copy(kBannerHead.begin(), kBannerHead.end(), text.begin());
    at = std::copy(kNotice.begin(), kNotice.end(), at);
    std::copy(kBannerTail.begin(), kBannerTail.end(), at);
    return text;
}();
constexpr std::string_view kBanner(kBannerText.data(), kBannerText.size());

// shown_name's text put a piece at a time, for when there is no memory for
// it.
void put_shown(Sink& out, std::string_view name) {
    char piece[256];
    while (!name.empty()) {
        const std::size_t n = std::min(name.size(), sizeof piece);
        for (std::size_t i = 0; i < n; ++i) {
            const char ch = name[i];
            piece[i] = ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
        }
        out.put(std::string_view(piece, n));
        name.remove_prefix(n);
    }
}

// A failed allocation, reported as a read error.
bool no_memory(Sink& out, std::string_view name) {
    out.put("\nTOLVEN: Error Reading ");
    put_shown(out, name);
    out.put("\n");
    return false;
}

// One named file's report; false when it could not be opened or read.
// A failed allocation is reported as a read error.
bool check_file(const char* name, const ScanSettings& settings, Sink& out, std::int64_t& total) {
    try {
        const std::string shown = shown_name(name);
        FileSource in(name);
        // Where there was no memory to open the file, there may be none
        // to throw with either.
        if (in.out_of_memory()) return no_memory(out, name);
        if (!in.is_open()) {
            out.put("\nTOLVEN: Error Opening ");
            out.put(shown);
            out.put("\n");
            return false;
        }
        const FileResult result = report_file(in, shown, settings, out);
        total += result.errors;
        return !result.failed;
    } catch (const std::bad_alloc&) {
        return no_memory(out, name);
    }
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
    out.put(kBanner);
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
        if (!check_file(argv[i], settings, out, total)) failed = true;
    }
    return total != 0 || failed ? 1 : 0;
}

}  // namespace tolven
