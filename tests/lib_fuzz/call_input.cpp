#include "call_input.h"

#include <climits>
#include <cstdint>
#include <iterator>

#include "zenfold/pc/headless.h"

namespace lib_fuzz {
namespace {

// The ends of the ranges the library works in: the screen, bytes, 16 bits
// and int itself.
constexpr int kEdges[] = {INT_MIN, INT_MIN + 1, -65536, -32769,      -32768, -256, -2,
                          -1,      0,           1,      2,           23,     24,   25,
                          78,      79,          80,     81,          255,    256,  32767,
                          32768,   65535,       65536,  INT_MAX - 1, INT_MAX};

constexpr const char* kDirs[] = {"C:", "C:\\SUB", "C:\\NONE", "", "C:\\SUB\\.."};
constexpr const char* kPatterns[] = {"*.*", "*.TXT", "README.TXT", "*", "S*.*", "?????.DAT"};

std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (const char c : s.substr(0, 40)) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 32 && b < 127 && c != '"' && c != '\\') {
            out += c;
        } else {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\x";
            out += kHex[b >> 4];
            out += kHex[b & 15];
        }
    }
    if (s.size() > 40) out += "...(" + std::to_string(s.size()) + ")";
    return out + "\"";
}

}  // namespace

void CallInput::begin(const char* name) {
    session_.trace.emplace_back(name);
}

void CallInput::note(const std::string& arg) {
    std::string& line = session_.trace.back();
    line += line.find('(') == std::string::npos ? "(" : ", ";
    line += arg;
}

int CallInput::number() {
    const auto kind = data_.ConsumeIntegral<std::uint8_t>();
    int v;
    switch (kind & 7) {
        case 0:
        case 1:
            v = data_.ConsumeIntegralInRange(0, 30);
            break;
        case 2:
            v = data_.ConsumeIntegralInRange(-3, 3);
            break;
        case 3:
            v = kEdges[data_.ConsumeIntegralInRange<std::size_t>(0, std::size(kEdges) - 1)];
            break;
        case 4:
            v = data_.ConsumeIntegral<int>();
            break;
        case 5:
            v = data_.ConsumeIntegralInRange(0, 90);
            break;
        default:
            v = data_.ConsumeIntegralInRange(0, 300);
            break;
    }
    note(std::to_string(v));
    return v;
}

int CallInput::column() {
    const auto kind = data_.ConsumeIntegral<std::uint8_t>();
    if (kind >= 96) return number();
    const int k = data_.ConsumeIntegralInRange(0, 8);
    const int v = kind < 64 ? INT_MAX - k : INT_MIN + k;
    note(std::to_string(v));
    return v;
}

long CallInput::wide() {
    const auto kind = data_.ConsumeIntegral<std::uint8_t>();
    long v;
    // Mostly short: a long duration is a long wait in program time, which
    // the headless host spends polling.
    if (kind < 32)
        v = data_.ConsumeIntegral<long>();
    else if (kind < 128)
        v = data_.ConsumeIntegralInRange(-2L, 2L);
    else
        v = data_.ConsumeIntegralInRange(0L, 2000L);
    note(std::to_string(v));
    return v;
}

int CallInput::handle() {
    const auto kind = data_.ConsumeIntegral<std::uint8_t>();
    if (kind < 200 && !session_.windows.empty()) {
        const int w = session_.windows[kind % session_.windows.size()];
        note(std::to_string(w));
        return w;
    }
    return number();
}

int CallInput::menu() {
    const auto kind = data_.ConsumeIntegral<std::uint8_t>();
    if (kind < 200 && !session_.menus.empty()) {
        auto it = session_.menus.begin();
        std::advance(it, kind % session_.menus.size());
        note(std::to_string(it->first));
        return it->first;
    }
    return number();
}

std::string CallInput::text() {
    const auto kind = data_.ConsumeIntegral<std::uint8_t>();
    const std::size_t length =
        kind < 192 ? kind % 16 : data_.ConsumeIntegralInRange<std::size_t>(0, 300);
    std::string s = data_.ConsumeBytesAsString(length);
    note(quoted(s));
    return s;
}

std::string CallInput::dir() {
    const auto kind = data_.ConsumeIntegral<std::uint8_t>();
    if (kind < 224) {
        std::string s = kDirs[kind % std::size(kDirs)];
        note(quoted(s));
        return s;
    }
    return text();
}

std::string CallInput::pattern() {
    const auto kind = data_.ConsumeIntegral<std::uint8_t>();
    if (kind < 224) {
        std::string s = kPatterns[kind % std::size(kPatterns)];
        note(quoted(s));
        return s;
    }
    return text();
}

void CallInput::keys(std::string_view tail) {
    // Ins, Del, Home, End, Left, Right, each its two bytes (0 and the scan
    // code), for an eighth of the bytes: other extended keys and bytes of
    // E0h and up come as typed bytes too.
    static constexpr char kEditScans[] = {82, 83, 71, 79, 75, 77};
    const int n = data_.ConsumeIntegralInRange(0, 12);
    std::string typed;
    for (int i = 0; i < n; ++i) {
        const auto b = data_.ConsumeIntegral<std::uint8_t>();
        if (b >= 0xE0) {
            typed += '\0';
            typed += kEditScans[b % std::size(kEditScans)];
        } else {
            typed += static_cast<char>(b);
        }
    }
    typed += tail;
    for (const char c : typed) pc::headless().key(static_cast<unsigned char>(c));
    note("keys " + quoted(typed));
}

}  // namespace lib_fuzz
