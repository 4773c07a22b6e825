// Host file names as DOS 8.3 names, and DOS wildcard matching.
#include "pc/machine/dos_names.h"

#include <algorithm>
#include <map>
#include <set>

namespace pc {
namespace {

bool dos_char(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return std::string_view("!#$%&'()-@^_`{}~").find(static_cast<char>(c)) !=
           std::string_view::npos;
}

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = upper(c);
    return out;
}

// One part of an alias: blanks and points dropped, upper case, every other
// character DOS refuses (a UTF-8 sequence counts once) as '_'.
std::string alias_part(std::string_view s) {
    std::string out;
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == ' ' || c == '.' || (c & 0xC0) == 0x80) continue;
        const char u = upper(ch);
        out += dos_char(static_cast<unsigned char>(u)) ? u : '_';
    }
    return out;
}

}  // namespace

bool is_dos_name(std::string_view name) {
    const auto dot = name.find('.');
    const auto base = name.substr(0, dot);
    const auto ext = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
    if (base.empty() || base.size() > 8 || ext.size() > 3) return false;
    if (dot != std::string_view::npos && ext.empty()) return false;
    auto ok = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(),
                           [](char c) { return dos_char(static_cast<unsigned char>(c)); });
    };
    return ok(base) && ok(ext);
}

std::vector<std::string> dos_names(const std::vector<std::string>& host_names) {
    std::vector<std::string> out(host_names.size());
    std::set<std::string> taken;
    std::vector<std::size_t> rest;
    for (std::size_t i = 0; i < host_names.size(); ++i) {
        if (is_dos_name(host_names[i])) {
            out[i] = host_names[i];
            taken.insert(out[i]);
        } else {
            rest.push_back(i);
        }
    }
    std::sort(rest.begin(), rest.end(),
              [&](std::size_t a, std::size_t b) { return host_names[a] < host_names[b]; });

    std::vector<std::size_t> lossy;
    for (std::size_t i : rest) {
        std::string up = upper(host_names[i]);
        if (is_dos_name(up) && taken.insert(up).second) {
            out[i] = std::move(up);
        } else {
            lossy.push_back(i);
        }
    }

    // Lowest free N per base and extension, so a crowded directory does not
    // probe ~1, ~2, ... again for every name.
    std::map<std::string, int> next_n;
    for (std::size_t i : lossy) {
        std::string_view s = host_names[i];
        while (!s.empty() && s.front() == '.') s.remove_prefix(1);
        const auto dot = s.rfind('.');
        std::string base = alias_part(s.substr(0, dot));
        std::string ext =
            dot == std::string_view::npos ? std::string() : alias_part(s.substr(dot + 1));
        if (base.empty()) base = "_";
        if (ext.size() > 3) ext.resize(3);
        int& n = next_n[base + '.' + ext];
        for (n = std::max(n, 1); n <= 999999; ++n) {
            const std::string tail = "~" + std::to_string(n);
            std::string alias = base.substr(0, 8 - tail.size()) + tail;
            if (!ext.empty()) alias += '.' + ext;
            if (taken.insert(alias).second) {
                out[i] = std::move(alias);
                break;
            }
        }
    }
    return out;
}

std::optional<FcbName> fcb_template(std::string_view pattern) {
    if (pattern == "." || pattern == "..") return fcb_name(pattern);
    FcbName t;
    t.fill(' ');
    std::size_t i = 0;
    // One field of the template: '*' fills the rest with '?', characters
    // beyond the field's width are dropped as DOS drops them.
    auto field = [&](std::size_t from, std::size_t width) {
        std::size_t pos = 0;
        for (; i < pattern.size() && pattern[i] != '.'; ++i) {
            const char c = upper(pattern[i]);
            if (c == '*') {
                for (; pos < width; ++pos) t[from + pos] = '?';
            } else if (c != '?' && !dos_char(static_cast<unsigned char>(c))) {
                return false;
            } else if (pos < width) {
                t[from + pos++] = c;
            }
        }
        return true;
    };
    if (pattern.empty() || !field(0, 8)) return std::nullopt;
    if (i < pattern.size()) {
        ++i;  // the point
        if (!field(8, 3) || i < pattern.size()) return std::nullopt;
    }
    return t;
}

FcbName fcb_name(std::string_view dos_name) {
    FcbName n;
    n.fill(' ');
    if (dos_name == "." || dos_name == "..") {
        std::copy(dos_name.begin(), dos_name.end(), n.begin());
        return n;
    }
    const auto dot = dos_name.find('.');
    const auto base = dos_name.substr(0, std::min<std::size_t>(dot, 8));
    std::copy(base.begin(), base.end(), n.begin());
    if (dot != std::string_view::npos) {
        const auto ext = dos_name.substr(dot + 1, 3);
        std::copy(ext.begin(), ext.end(), n.begin() + 8);
    }
    return n;
}

bool fcb_match(const FcbName& tmpl, const FcbName& name) {
    for (std::size_t i = 0; i < tmpl.size(); ++i) {
        if (tmpl[i] != '?' && tmpl[i] != name[i]) return false;
    }
    return true;
}

}  // namespace pc
