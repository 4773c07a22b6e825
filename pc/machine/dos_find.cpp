// DOS find first (4Eh) and find next (4Fh) over the host directory that
// stands for drive C:.
//
// Find first reads the whole directory, gives every entry its 8.3 name and
// keeps the matches, sorted, in a registry under a search id. The block's
// first 21 bytes hold the drive, the template, the attribute, the index of
// the next match and the search id, so find next needs nothing but the
// block, and a copy of a block goes on independently.
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pc/machine/dos_names.h"
#include "pc/machine/machine.h"
#include "pc/portable/portable.h"

namespace pc {
namespace {

namespace fs = std::filesystem;

constexpr std::uint8_t kReadOnly = 0x01;
constexpr std::uint8_t kHidden = 0x02;
constexpr std::uint8_t kSystem = 0x04;
constexpr std::uint8_t kVolume = 0x08;
constexpr std::uint8_t kDirectory = 0x10;
constexpr std::uint8_t kArchive = 0x20;

constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;
constexpr int kNoMoreFiles = 18;

// Block layout.
constexpr int kDrive = 0, kTemplate = 1, kSearchAttr = 12, kIndex = 13, kId = 17;
constexpr int kAttr = 21, kTime = 22, kDate = 24, kSize = 26, kName = 30;
constexpr int kBlockSize = 43;

struct Entry {
    std::string name;  // 8.3
    std::string host;  // the host file name; empty for "." and ".."
    FcbName key;
    std::uint8_t attr = 0;
    std::uint16_t time = 0, date = 0;
    std::uint32_t size = 0;
};

void put16(std::uint8_t* p, std::uint16_t v) {
    p[0] = v & 0xFF;
    p[1] = v >> 8;
}

void put32(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = (v >> (8 * i)) & 0xFF;
}

std::uint32_t get32(const std::uint8_t* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// DOS can only date files from 1980 to 2107; others are pinned to the ends.
void stamp(std::time_t t, Entry& e) {
    std::tm tm{};
    if (!localtime_r(&t, &tm) || tm.tm_year < 80) {
        e.time = 0;
        e.date = 1 << 5 | 1;
        return;
    }
    if (tm.tm_year > 207) {
        e.time = 23 << 11 | 59 << 5 | 29;
        e.date = 127 << 9 | 12 << 5 | 31;
        return;
    }
    e.time =
        static_cast<std::uint16_t>(tm.tm_hour << 11 | tm.tm_min << 5 | std::min(tm.tm_sec, 59) / 2);
    e.date = static_cast<std::uint16_t>((tm.tm_year - 80) << 9 | (tm.tm_mon + 1) << 5 | tm.tm_mday);
}

// What DOS would show for a host file. Dot-files count as hidden; anything
// but a file or a directory (a FIFO, a socket, a device, a dangling link)
// counts as a system file, which an ordinary search never finds.
void describe(const struct stat& st, bool hidden, Entry& e) {
    if (S_ISDIR(st.st_mode)) {
        e.attr = kDirectory;
    } else if (S_ISREG(st.st_mode)) {
        e.attr = kArchive;
        if (!(st.st_mode & S_IWUSR)) e.attr |= kReadOnly;
        e.size = static_cast<std::uint32_t>(
            std::min<std::uintmax_t>(static_cast<std::uintmax_t>(st.st_size), 0xFFFFFFFFu));
    } else {
        e.attr = kSystem;
    }
    if (hidden) e.attr |= kHidden;
    stamp(st.st_mtime, e);
}

// Every entry of a host directory under its 8.3 name; nothing when the
// directory cannot be read.
std::optional<std::vector<Entry>> read_dir(const fs::path& dir) {
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) return std::nullopt;
    std::vector<std::string> hosts;
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) return std::nullopt;
        hosts.push_back(it->path().filename().string());
    }
    if (ec) return std::nullopt;

    const std::vector<std::string> names = dos_names(hosts);
    std::vector<Entry> out;
    out.reserve(hosts.size());
    for (std::size_t i = 0; i < hosts.size(); ++i) {
        if (names[i].empty()) continue;  // no alias left
        const std::string path = (dir / hosts[i]).string();
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0 && ::lstat(path.c_str(), &st) != 0) continue;
        Entry e;
        e.name = names[i];
        e.host = hosts[i];
        e.key = fcb_name(e.name);
        describe(st, hosts[i].front() == '.', e);
        out.push_back(std::move(e));
    }
    return out;
}

std::optional<Entry> dot_entry(const char* name, const fs::path& dir) {
    struct stat st {};
    if (::stat(dir.string().c_str(), &st) != 0) return std::nullopt;
    Entry e;
    e.name = name;
    e.key = fcb_name(e.name);
    describe(st, false, e);
    return e;
}

bool inside(const fs::path& root, const fs::path& p) {
    std::error_code ec;
    const fs::path c = fs::canonical(p, ec);
    if (ec) return false;
    return std::mismatch(root.begin(), root.end(), c.begin(), c.end()).first == root.end();
}

struct Search {
    std::uint32_t id;
    std::vector<Entry> found;
};

// Searches that a program abandons are never closed, so only the most
// recently used ones are kept; a block of a forgotten search ends with 18.
class Registry {
public:
    std::uint32_t add(std::vector<Entry> found) {
        if (next_id_ == 0) next_id_ = 1;  // 0 marks a block with no search
        if (searches_.size() >= kKept) searches_.pop_front();
        searches_.push_back({next_id_, std::move(found)});
        return next_id_++;
    }

    const Search* find(std::uint32_t id) {
        auto it = std::find_if(searches_.begin(), searches_.end(),
                               [id](const Search& s) { return s.id == id; });
        if (it == searches_.end()) return nullptr;
        std::rotate(it, it + 1, searches_.end());
        return &searches_.back();
    }

private:
    static constexpr std::size_t kKept = 256;
    std::deque<Search> searches_;
    std::uint32_t next_id_ = 1;
};

Registry& registry() {
    static Registry r;
    return r;
}

// Where DOS writes before a program sets its own area (the default one in
// the program's prefix).
std::uint8_t g_default_dta[128];

std::uint8_t* dta() {
    return machine().dta ? machine().dta : g_default_dta;
}

void write_state(std::uint8_t* b, const FcbName& tmpl, std::uint8_t attr, std::uint32_t index,
                 std::uint32_t id) {
    b[kDrive] = 3;
    std::memcpy(b + kTemplate, tmpl.data(), tmpl.size());
    b[kSearchAttr] = attr;
    put32(b + kIndex, index);
    put32(b + kId, id);
}

void write_entry(std::uint8_t* b, const Entry& e) {
    b[kAttr] = e.attr;
    put16(b + kTime, e.time);
    put16(b + kDate, e.date);
    put32(b + kSize, e.size);
    std::memset(b + kName, 0, kBlockSize - kName);
    std::memcpy(b + kName, e.name.data(), std::min<std::size_t>(e.name.size(), 12));
}

void fail(Regs& r, int code) {
    r.carry = true;
    r.set_ax(static_cast<std::uint16_t>(code));
}

void succeed(Regs& r) {
    r.carry = false;
    r.set_ax(0);
}

// The matches of a search path, sorted, or a DOS error code.
int search(std::string_view path, std::uint8_t attr, FcbName& tmpl, std::vector<Entry>& found) {
    if (path.size() >= 2 && path[1] == ':') {
        if (path[0] != 'C' && path[0] != 'c') return kPathNotFound;
        path.remove_prefix(2);
    }
    // A relative path starts in the current directory of C:.
    std::string full;
    if (!dos_current_directory().empty() && (path.empty() || (path[0] != '\\' && path[0] != '/'))) {
        full = "\\" + dos_current_directory() + "\\" + std::string(path);
        path = full;
    }
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const auto sep = path.find_first_of("\\/", start);
        parts.push_back(path.substr(start, sep - start));
        if (sep == std::string_view::npos) break;
        start = sep + 1;
    }
    if (parts.size() > 1 && parts.front().empty()) parts.erase(parts.begin());
    const std::string_view pattern = parts.back();
    parts.pop_back();

    std::error_code ec;
    const fs::path root = fs::canonical(host().drive_c(), ec);
    if (ec) return kPathNotFound;
    // The directory as DOS names it, one host name per level, so that ".."
    // goes back along the way taken and never above the root.
    std::vector<fs::path> dirs{root};
    for (std::string_view part : parts) {
        if (part == ".") continue;
        if (part == "..") {
            if (dirs.size() == 1) return kPathNotFound;
            dirs.pop_back();
            continue;
        }
        const auto want = fcb_template(part);
        if (part.find_first_of("*?") != std::string_view::npos || !want) return kPathNotFound;
        const auto entries = read_dir(dirs.back());
        if (!entries) return kPathNotFound;
        auto it = std::find_if(entries->begin(), entries->end(), [&](const Entry& e) {
            return (e.attr & kDirectory) && e.key == *want;
        });
        if (it == entries->end()) return kPathNotFound;
        fs::path next = dirs.back() / it->host;
        if (!inside(root, next)) return kPathNotFound;
        dirs.push_back(std::move(next));
    }

    auto entries = read_dir(dirs.back());
    if (!entries) return kPathNotFound;
    if (dirs.size() > 1) {
        // A subdirectory lists itself and its parent first, as DOS does.
        auto dot = dot_entry(".", dirs.back());
        auto dotdot = dot_entry("..", dirs[dirs.size() - 2]);
        if (dot && dotdot) {
            entries->insert(entries->begin(), std::move(*dotdot));
            entries->insert(entries->begin(), std::move(*dot));
        }
    }

    const auto t = fcb_template(pattern);
    if (!t) return kFileNotFound;
    tmpl = *t;
    // There is no volume label; asking for it alone finds nothing.
    if (attr == kVolume) return kFileNotFound;
    const std::uint8_t refused = ~attr & (kHidden | kSystem | kDirectory);
    for (Entry& e : *entries) {
        if (!(e.attr & refused) && fcb_match(tmpl, e.key)) found.push_back(std::move(e));
    }
    if (found.empty()) return kFileNotFound;
    std::stable_sort(found.begin(), found.end(), [](const Entry& a, const Entry& b) {
        const bool a_dot = a.host.empty(), b_dot = b.host.empty();
        if (a_dot != b_dot) return a_dot;
        return a.key < b.key;
    });
    return 0;
}

}  // namespace

void dos_find_reset() {
    registry() = Registry{};
    std::memset(g_default_dta, 0, sizeof g_default_dta);
}

void dos_find_first(Regs& r) {
    std::uint8_t* b = dta();
    const char* path = static_cast<const char*>(r.far);
    FcbName tmpl;
    tmpl.fill(' ');
    std::vector<Entry> found;
    const int err = path ? search(path, r.cl, tmpl, found) : kPathNotFound;
    if (err) {
        // A later find next on this block must not resume an older search.
        write_state(b, tmpl, r.cl, 0, 0);
        fail(r, err);
        return;
    }
    const Entry first = found.front();
    write_state(b, tmpl, r.cl, 1, registry().add(std::move(found)));
    write_entry(b, first);
    succeed(r);
}

void dos_find_next(Regs& r) {
    std::uint8_t* b = dta();
    const std::uint32_t index = get32(b + kIndex);
    const Search* s = registry().find(get32(b + kId));
    if (!s || index >= s->found.size()) {
        fail(r, kNoMoreFiles);
        return;
    }
    write_entry(b, s->found[index]);
    put32(b + kIndex, index + 1);
    succeed(r);
}

}  // namespace pc
