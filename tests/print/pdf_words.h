// Reading printed pages back with poppler's tools: each word with the page,
// row and column where its first character sits on the printer's grid.
#pragma once
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace print_test {

struct Word {
    int page, row, col;
    std::string text;
    bool operator==(const Word&) const = default;
    bool operator<(const Word& o) const {
        return std::tie(page, row, col, text) < std::tie(o.page, o.row, o.col, o.text);
    }
    friend void PrintTo(const Word& w, std::ostream* os) {
        *os << "p" << w.page << " r" << w.row << " c" << w.col << " '" << w.text << "'";
    }
};

inline std::string run(const std::string& command, int* status = nullptr) {
    FILE* p = popen(command.c_str(), "r");
    if (!p) throw std::runtime_error("cannot run " + command);
    std::string out;
    char buf[4096];
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    const int st = pclose(p);
    if (status) *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return out;
}

inline std::string unescape(std::string s) {
    for (auto [from, to] :
         {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}})
        for (std::size_t at; (at = s.find(from)) != std::string::npos;)
            s.replace(at, std::string(from).size(), to);
    return s;
}

// The number in attribute `name` of the tag that starts at `at`.
inline double attribute(const std::string& xml, std::size_t at, const std::string& name) {
    const std::size_t p = xml.find(name + "=\"", at);
    return p == std::string::npos ? 0 : std::stod(xml.substr(p + name.size() + 2));
}

// `left` and `top`: where the grid starts on the page, in points.
inline std::vector<Word> pdf_words(const std::string& pdf, double left, double top) {
    const std::string xml = run("pdftotext -bbox '" + pdf + "' - 2>&1");
    std::vector<Word> out;
    int page = 0;
    for (std::size_t at = 0; (at = xml.find('<', at)) != std::string::npos; ++at) {
        if (xml.compare(at, 6, "<page ") == 0) ++page;
        if (xml.compare(at, 6, "<word ") != 0) continue;
        const std::size_t text = xml.find('>', at) + 1, end = xml.find("</word>", text);
        const double x = attribute(xml, at, "xMin");
        const double mid = (attribute(xml, at, "yMin") + attribute(xml, at, "yMax")) / 2;
        out.push_back({page, static_cast<int>(std::floor((mid - top) / 12)),
                       static_cast<int>(std::lround((x - left) / 7.2)),
                       unescape(xml.substr(text, end - text))});
    }
    return out;
}

inline int pdf_pages(const std::string& pdf) {
    const std::string info = run("pdfinfo '" + pdf + "' 2>&1");
    const std::size_t at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

}  // namespace print_test
