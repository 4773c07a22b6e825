#include "pc/record/recording_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "pc/portable/portable.h"
#include "pc/record/recording_format.h"

namespace pc::record {
namespace {

constexpr std::string_view kMagic = "zfrec ";

std::vector<std::string_view> words_of(std::string_view s) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        const std::size_t b = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
        if (i > b) words.push_back(s.substr(b, i - b));
    }
    return words;
}

// A decimal number in [lo, hi]; a '-' only where lo is negative.
bool decimal(std::string_view s, std::int64_t lo, std::int64_t hi, std::int64_t& v) {
    const bool negative = lo < 0 && !s.empty() && s[0] == '-';
    if (negative) s.remove_prefix(1);
    if (s.empty() || s.size() > 19) return false;
    std::int64_t n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        if (__builtin_mul_overflow(n, 10, &n) || __builtin_add_overflow(n, c - '0', &n))
            return false;
    }
    v = negative ? -n : n;
    return v >= lo && v <= hi;
}

class Parser {
public:
    explicit Parser(const std::string& name) { r_.name = name; }

    void feed(const char* p, std::size_t n) {
        bytes_ += n;
        if (bytes_ > kMaxFileBytes)
            whole("is longer than " + std::to_string(kMaxFileBytes) + " bytes");
        for (const char* end = p + n; p < end;) {
            const char* nl = static_cast<const char*>(std::memchr(p, '\n', end - p));
            const std::size_t take = (nl ? nl : end) - p;
            // The version line is known by its first bytes, before the rest
            // of a line that may never end.
            if (line_no_ == 0 && pending_.size() < kMagic.size()) {
                const std::string head =
                    pending_ + std::string(p, std::min(take, kMagic.size() - pending_.size()));
                if (kMagic.substr(0, head.size()) != head)
                    whole("is not a recording (no 'zfrec' line)");
            }
            if (pending_.size() + take > kMaxLineBytes)
                fault(line_no_ + 1,
                      "the line is longer than " + std::to_string(kMaxLineBytes) + " bytes");
            pending_.append(p, take);
            p += take;
            if (nl) {
                ++p;
                line(pending_);
                pending_.clear();
            }
        }
    }

    Recording finish() {
        if (bytes_ == 0) whole("is not a recording (it is empty)");
        if (!pending_.empty()) line(pending_);
        if (line_no_ == 0 || !have_version_) whole("is not a recording (no 'zfrec' line)");
        std::int64_t plain = 0;
        if (__builtin_mul_overflow(plain_polls_, r_.step_us, &plain) ||
            __builtin_add_overflow(plain, r_.program_us, &r_.program_us) ||
            r_.program_us > kMaxProgramUs)
            whole("takes more than " + std::to_string(kMaxProgramUs) + " us of program time");
        return std::move(r_);
    }

    std::size_t lines() const { return line_no_; }

private:
    [[noreturn]] void whole(const std::string& why) {
        throw std::runtime_error(printable(r_.name) + " " + why);
    }
    [[noreturn]] void fault(std::size_t line, const std::string& why) {
        throw std::runtime_error(printable(r_.name) + ":" + std::to_string(line) + ": " + why);
    }
    [[noreturn]] void bad(const char* what, std::string_view word, const std::string& range = {}) {
        fault(line_no_, std::string(what) + " '" + printable(word) + "'" +
                            (range.empty() ? "" : " (" + range + ")"));
    }

    void line(std::string_view text) {
        if (++line_no_ > kMaxLines)
            fault(line_no_, "the recording has more than " + std::to_string(kMaxLines) + " lines");
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        const auto words = words_of(text);
        if (!have_version_) return version(words);
        if (words.empty() || words[0][0] == '#') return;
        const std::string_view first = words[0];
        if (first == "start") {
            std::int64_t us = 0, off = 0;
            if (words.size() != 3 || !decimal(words[1], 0, kMaxStartUs, us) ||
                !decimal(words[2], -kMaxOffsetS, kMaxOffsetS, off))
                fault(line_no_, "bad start line (start <0 to " + std::to_string(kMaxStartUs) +
                                    "> <-" + std::to_string(kMaxOffsetS) + " to " +
                                    std::to_string(kMaxOffsetS) + ">)");
            r_.start_wall_us = us, r_.offset_s = static_cast<long>(off);
        } else if (first == "step") {
            if (words.size() != 2 || !decimal(words[1], 1, kMaxStepUs, r_.step_us))
                fault(line_no_, "bad step line (step <1 to " + std::to_string(kMaxStepUs) + ">)");
        } else if (first == "mark") {
            mark(text);
        } else if (first == "=") {
            repeat(words);
        } else {
            group(words);
        }
    }

    void version(const std::vector<std::string_view>& words) {
        if (words.empty() || words[0] != "zfrec") whole("is not a recording (no 'zfrec' line)");
        std::int64_t v = 0;
        if (words.size() != 2 || !decimal(words[1], 0, 999'999, v))
            fault(line_no_, "bad version line");
        if (v != kVersion)
            whole("is a recording of version " + std::to_string(v) + "; this replay reads " +
                  std::to_string(kVersion));
        have_version_ = true;
    }

    void mark(std::string_view text) {
        std::size_t b = text.find("mark") + 4;
        while (b < text.size() && (text[b] == ' ' || text[b] == '\t')) ++b;
        const std::string_view name = text.substr(b);
        if (name.empty()) fault(line_no_, "a mark needs a name");
        if (name.size() > kMaxMarkBytes)
            fault(line_no_,
                  "a mark's name is longer than " + std::to_string(kMaxMarkBytes) + " bytes");
        for (unsigned char c : name)
            if (c < 0x20 || c > 0x7E || c == '/' || c == '\\')
                fault(line_no_, "a mark's name names a file: '" + printable(name) +
                                    "' may not hold '/', '\\' or control bytes");
        Entry e;
        e.line = static_cast<std::int32_t>(line_no_);
        e.mark = static_cast<std::int32_t>(r_.texts.size());
        r_.texts.emplace_back(name);
        r_.entries.push_back(e);
    }

    void repeat(const std::vector<std::string_view>& words) {
        std::int64_t n = 0;
        if (words.size() != 2 || !decimal(words[1], 0, kMaxRepeat, n))
            fault(line_no_, "bad repeat count (= <0 to " + std::to_string(kMaxRepeat) + ">)");
        if (last_group_ < 0) fault(line_no_, "a repeat with no line before it");
        Entry e;
        e.line = static_cast<std::int32_t>(line_no_);
        e.repeats = static_cast<std::int32_t>(n);
        e.target = static_cast<std::uint32_t>(last_group_);
        r_.entries.push_back(e);
        // At most a line's calls (< 2^36) times 10^6: no overflow.
        add(n * group_calls_, n * group_polls_, n * group_us_);
    }

    void group(const std::vector<std::string_view>& words) {
        if (r_.tokens.size() + words.size() > kMaxTokens)
            fault(line_no_,
                  "the recording has more than " + std::to_string(kMaxTokens) + " tokens");
        Entry e;
        e.line = static_cast<std::int32_t>(line_no_);
        e.first = static_cast<std::uint32_t>(r_.tokens.size());
        e.tokens = static_cast<std::uint32_t>(words.size());
        group_calls_ = group_polls_ = group_us_ = 0;
        for (std::string_view w : words) {
            const Token t = token(w);
            group_calls_ += t.count;
            if (t.advance >= 0) {
                std::int64_t us = 0;
                if (__builtin_mul_overflow(t.advance, std::int64_t{t.count}, &us) ||
                    __builtin_add_overflow(group_us_, us, &group_us_) || group_us_ > kMaxProgramUs)
                    program_time();
            } else if (t.call == 'w') {
                group_polls_ += t.count;
            }
            r_.tokens.push_back(t);
        }
        last_group_ = static_cast<long>(r_.entries.size());
        r_.entries.push_back(e);
        add(group_calls_, group_polls_, group_us_);
    }

    void add(std::int64_t calls, std::int64_t polls, std::int64_t us) {
        r_.calls += calls;
        plain_polls_ += polls;
        r_.program_us += us;
        if (r_.calls > kMaxCalls)
            fault(line_no_,
                  "the recording holds more than " + std::to_string(kMaxCalls) + " calls");
        if (r_.program_us > kMaxProgramUs) program_time();
    }

    [[noreturn]] void program_time() {
        fault(line_no_, "the recording takes more than " + std::to_string(kMaxProgramUs) +
                            " us of program time");
    }

    Token token(std::string_view w) {
        Token t;
        t.call = w[0];
        std::string_view rest = w.substr(1);
        if (const auto star = rest.rfind('*'); star != std::string_view::npos) {
            std::int64_t n = 0;
            if (!decimal(rest.substr(star + 1), 1, kMaxCount, n))
                bad("bad count in", w, "1 to " + std::to_string(kMaxCount));
            t.count = static_cast<std::int32_t>(n);
            rest = rest.substr(0, star);
        }
        std::int64_t v = 0;
        switch (t.call) {
            case 't':
            case 'w':
            case 'W':
            case 'k':
            case 'i':
            case 'x': {
                if (const auto plus = rest.find('+'); plus != std::string_view::npos) {
                    if (!decimal(rest.substr(plus + 1), 0, kMaxProgramUs, t.advance))
                        bad("bad time in", w, "+0 to +" + std::to_string(kMaxProgramUs));
                    rest = rest.substr(0, plus);
                }
                if (t.call == 'k'   ? !decimal(rest, 0, 255, v)
                    : t.call == 'i' ? !decimal(rest, 0, 1, v)
                    : t.call == 'x' ? !decimal(rest, -1, kMaxStatus, v)
                                    : !rest.empty())
                    bad("bad token", w,
                        t.call == 'k'   ? "a byte 0 to 255"
                        : t.call == 'i' ? "0 or 1"
                        : t.call == 'x' ? "a status -1 to " + std::to_string(kMaxStatus)
                                        : "");
                break;
            }
            case 'M':
                if (!decimal(rest, 0, 1, v)) bad("bad token", w, "0 or 1");
                break;
            case 'K':
            case 'S':
                if (!decimal(rest, 0, kMaxWord, v))
                    bad("bad token", w, "a word 0 to " + std::to_string(kMaxWord));
                break;
            case 'e':
                v = rest.empty() ? -1 : mouse(w, rest);
                break;
            case 'c':
                if (!rest.empty()) bad("bad token", w);
                break;
            case 'z':
                if (!decimal(rest, -kMaxOffsetS, kMaxOffsetS, v))
                    bad("bad token", w,
                        "an offset of -" + std::to_string(kMaxOffsetS) + " to " +
                            std::to_string(kMaxOffsetS) + " s");
                break;
            case 'm':
                if (!decimal(rest, 3, 7, v) || (v != 3 && v != 7))
                    bad("bad token", w, "mode 3 or 7");
                break;
            case 'o':
                if (!decimal(rest, 0, 1, v)) bad("bad token", w, "0 or 1");
                break;
            case 'd': {
                std::string path;
                if (!unescape_path(rest, path) || path.size() > kMaxPathBytes)
                    bad("bad token", w,
                        "a path of up to " + std::to_string(kMaxPathBytes) + " bytes, %XX escapes");
                v = static_cast<std::int64_t>(r_.texts.size());
                r_.texts.push_back(std::move(path));
                break;
            }
            case 's': {
                const auto slash = rest.find('/');
                std::int64_t bits = 0;
                if (slash == std::string_view::npos ||
                    !decimal(rest.substr(0, slash), 0, 65535, v) ||
                    !decimal(rest.substr(slash + 1), 0, 255, bits))
                    bad("bad token", w, "divisor 0 to 65535 / bits 0 to 255");
                v = v * 256 + bits;
                break;
            }
            default:
                bad("unknown token", w);
        }
        t.value = static_cast<std::int32_t>(v);
        return t;
    }

    // "<x>,<y>,<buttons>,<wheel>" kept; its index.
    std::int64_t mouse(std::string_view w, std::string_view rest) {
        std::int64_t f[4] = {};
        const std::int64_t lo[4] = {0, 0, 0, -kMaxWheel - 1};
        const std::int64_t hi[4] = {kMaxMousePixel, kMaxMousePixel, kMaxMouseButtons, kMaxWheel};
        for (int i = 0; i < 4; ++i) {
            const auto comma = i < 3 ? rest.find(',') : rest.size();
            if (comma == std::string_view::npos ||
                !decimal(rest.substr(0, comma), lo[i], hi[i], f[i]))
                bad("bad token", w,
                    "x,y 0 to " + std::to_string(kMaxMousePixel) + ", buttons 0 to " +
                        std::to_string(kMaxMouseButtons) + ", wheel " +
                        std::to_string(-kMaxWheel - 1) + " to " + std::to_string(kMaxWheel));
            rest = i < 3 ? rest.substr(comma + 1) : std::string_view{};
        }
        r_.mice.push_back({static_cast<int>(f[0]), static_cast<int>(f[1]), static_cast<int>(f[2]),
                           static_cast<int>(f[3])});
        return static_cast<std::int64_t>(r_.mice.size()) - 1;
    }

    Recording r_;
    std::string pending_;
    std::size_t bytes_ = 0, line_no_ = 0;
    bool have_version_ = false;
    long last_group_ = -1;
    std::int64_t group_calls_ = 0, group_polls_ = 0, group_us_ = 0;
    std::int64_t plain_polls_ = 0;  // "w" without "+": a step each
};

}  // namespace

Recording parse_recording(std::string_view text, const std::string& name) {
    Parser p(name);
    p.feed(text.data(), text.size());
    return p.finish();
}

Recording read_recording(const std::string& path) {
    const std::string shown = printable(path);
    const auto failed = [&](const std::string& where) {
        throw std::runtime_error("cannot read the recording " + shown + where + ": " +
                                 std::strerror(errno));
    };
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) failed("");
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode))
        throw std::runtime_error(shown + " is a directory, not a recording");
    Parser p(path);
    std::string buf(64 << 10, '\0');
    for (;;) {
        const ssize_t n = ::read(fd, buf.data(), buf.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failed(" at line " + std::to_string(p.lines() + 1));
        if (n == 0) break;
        p.feed(buf.data(), static_cast<std::size_t>(n));
    }
    return p.finish();
}

}  // namespace pc::record
