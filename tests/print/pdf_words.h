// Reading printed pages back with poppler's tools: each word with the page,
// row and column where its first character sits on the printer's grid.
#pragma once
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <regex>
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

// `left` and `top`: where the grid starts on the page, in points.
inline std::vector<Word> pdf_words(const std::string& pdf, double left, double top) {
    const std::string xml = run("pdftotext -bbox '" + pdf + "' - 2>&1");
    static const std::regex word(
        R"re(<page |<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="[-0-9.]+" yMax="([-0-9.]+)">([^<]*)</word>)re");
    std::vector<Word> out;
    int page = 0;
    for (std::sregex_iterator it(xml.begin(), xml.end(), word), end; it != end; ++it) {
        const std::smatch& m = *it;
        if (!m[1].matched) {
            ++page;
            continue;
        }
        const double x = std::stod(m[1]), mid = (std::stod(m[2]) + std::stod(m[3])) / 2;
        out.push_back({page, static_cast<int>(std::floor((mid - top) / 12)),
                       static_cast<int>(std::lround((x - left) / 7.2)), unescape(m[4])});
    }
    return out;
}

inline int pdf_pages(const std::string& pdf) {
    static const std::regex pages(R"(Pages:\s+(\d+))");
    const std::string info = run("pdfinfo '" + pdf + "' 2>&1");
    std::smatch m;
    return std::regex_search(info, m, pages) ? std::stoi(m[1]) : -1;
}

}  // namespace print_test
