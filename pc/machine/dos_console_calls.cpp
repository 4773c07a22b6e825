// DOS console functions 01h, 02h, 09h, 0Ah and 0Ch, the drive and the
// current directory of drive C: (0Eh, 3Bh, 47h), making and removing
// directories and deleting files (39h, 3Ah, 41h), and the version.
#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "pc/machine/machine.h"

namespace pc {
namespace {

constexpr int kPathNotFound = 3;

void fail(Regs& r, int code) {
    r.carry = true;
    r.set_ax(static_cast<std::uint16_t>(code));
}

std::uint8_t read_echo() {
    const auto ch = static_cast<std::uint8_t>(dos_console_key());
    // The second byte of an extended key is not echoed by itself: the
    // program reads it with another call.
    console_out(ch);
    return ch;
}

}  // namespace

// 0Ah: the buffer holds its size, then the count typed, then the line and
// CR. As DOS edits it: a control character echoes as ^ and its letter,
// Tab as spaces to the next stop of eight; Backspace takes back the last
// character and its whole echo; Esc starts the line again; Ctrl-C breaks
// (INT 23h); F6 types ^Z; the bell rings when the line is full.
void dos_line_input(std::uint8_t* b) {
    if (!b || b[0] == 0) return;
    const int room = b[0] - 1;
    std::uint8_t width[256];  // each character's echo, for Backspace
    int n = 0;
    int start = video_cursor().col;
    auto echo = [](int ch, int times) {
        for (int i = 0; i < times; ++i) console_out(static_cast<std::uint8_t>(ch));
    };
    for (;;) {
        int ch = getch();
        if (ch == 0) {
            // Extended keys are not part of a line, but for F6, which
            // types the ^Z that ends input.
            if (getch() != 0x40) continue;
            ch = 0x1A;
        }
        if (ch == '\r') break;
        if (ch == 3) {
            echo('^', 1), echo('C', 1), echo('\r', 1), echo('\n', 1);
            dos_break();
            n = 0;
            start = video_cursor().col;
        } else if (ch == '\b') {
            if (n > 0) {
                const int w = width[--n];
                echo('\b', w), echo(' ', w), echo('\b', w);
            }
        } else if (ch == 27) {
            echo('\\', 1), echo('\r', 1), echo('\n', 1);
            n = 0;
            start = video_cursor().col;
        } else if (n < room) {
            b[2 + n] = static_cast<std::uint8_t>(ch);
            if (ch == '\t') {
                int col = start;
                for (int i = 0; i < n; ++i) col += width[i];
                width[n] = static_cast<std::uint8_t>(8 - col % 8);
                echo(' ', width[n]);
            } else if (ch < 0x20 || ch == 0x7F) {
                width[n] = 2;
                echo('^', 1), echo(ch == 0x7F ? '?' : ch + '@', 1);
            } else {
                width[n] = 1;
                echo(ch, 1);
            }
            ++n;
        } else {
            console_out(7);
        }
    }
    b[2 + n] = '\r';
    b[1] = static_cast<std::uint8_t>(n);
    console_out('\r');
}

namespace {

std::string& current_directory() {
    static std::string dir;  // without the drive and the leading backslash
    return dir;
}

// A DOS path on C: to its place in the current directory's terms, or
// nothing when it leaves the drive.
bool resolve(const char* path, std::string& out) {
    std::string p = path;
    if (p.size() >= 2 && p[1] == ':') {
        if ((p[0] | 0x20) != 'c') return false;
        p.erase(0, 2);
    }
    for (char& c : p)
        if (c == '/') c = '\\';
    std::string base = (!p.empty() && p[0] == '\\') ? std::string() : current_directory();
    std::string part;
    auto push = [&](const std::string& name) {
        if (name.empty() || name == ".") return true;
        if (name == "..") {
            if (base.empty()) return false;
            const auto cut = base.rfind('\\');
            base.erase(cut == std::string::npos ? 0 : cut);
            return true;
        }
        std::string up;
        for (char c : name) up += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
        base += base.empty() ? up : "\\" + up;
        return true;
    };
    for (char c : p) {
        if (c == '\\') {
            if (!push(part)) return false;
            part.clear();
        } else {
            part += c;
        }
    }
    if (!push(part)) return false;
    out = base;
    return true;
}

}  // namespace

std::string dos_current_directory() {
    return current_directory();
}

std::string dos_host_path(const std::string& dos_dir) {
    namespace fs = std::filesystem;
    fs::path at = host().drive_c();
    std::string part;
    auto step = [&](const std::string& name) {
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(at, ec)) {
            std::string n = e.path().filename().string(), up;
            for (char c : n) up += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
            if (up == name) {
                at /= n;
                return;
            }
        }
        at /= name;  // not there: as given, for a file to be made
    };
    for (char c : dos_dir) {
        if (c == '\\') {
            if (!part.empty()) step(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) step(part);
    return at.string();
}

bool dos_resolve(const char* path, std::string& dos_dir) {
    return path && resolve(path, dos_dir);
}

void dos_console_call(Regs& r) {
    switch (r.ah) {
        case 0x01:
            r.al = read_echo();
            break;
        case 0x02:
            dos_console_out(r.dl);
            r.al = r.dl;
            break;
        case 0x09: {
            const auto* s = static_cast<const std::uint8_t*>(r.far);
            for (int i = 0; s && s[i] != '$' && i < 65536; ++i) dos_console_out(s[i]);
            r.al = '$';
            break;
        }
        case 0x0A:
            dos_line_input(static_cast<std::uint8_t*>(r.far));
            break;
        case 0x0C: {
            while (kbhit()) getch();
            const std::uint8_t f = r.al;
            if (f == 0x01 || f == 0x06 || f == 0x07 || f == 0x08 || f == 0x0A) {
                r.ah = f;
                dos_call(r);
                r.ah = 0x0C;
            }
            break;
        }
        case 0x0E:
            r.al = 3;  // drives A: to C:; only C: selects
            break;
        case 0x30:
            r.al = 5, r.ah = 0, r.bh = 0, r.bl = 0, r.cl = 0, r.ch = 0;
            break;
        case 0x3B: {
            std::string dir;
            std::error_code ec;
            if (!dos_resolve(static_cast<const char*>(r.far), dir) ||
                !std::filesystem::is_directory(dos_host_path(dir), ec)) {
                fail(r, kPathNotFound);
                break;
            }
            current_directory() = dir;
            break;
        }
        case 0x39:
        case 0x3A:
        case 0x41: {
            std::string dir;
            std::error_code ec;
            if (!dos_resolve(static_cast<const char*>(r.far), dir) || dir.empty()) {
                fail(r, kPathNotFound);
                break;
            }
            const std::string at = dos_host_path(dir);
            bool done = false;
            if (r.ah == 0x39)
                done = std::filesystem::create_directory(at, ec);
            else if (r.ah == 0x3A)
                done = std::filesystem::is_directory(at, ec) && std::filesystem::is_empty(at, ec) &&
                       std::filesystem::remove(at, ec);
            else
                done = std::filesystem::is_regular_file(at, ec) && std::filesystem::remove(at, ec);
            if (!done) fail(r, r.ah == 0x41 ? 2 : 5);  // file not found, access denied
            break;
        }
        case 0x47: {
            auto* out = static_cast<char*>(r.far);
            if (r.dl != 0 && r.dl != 3) {
                fail(r, 15);  // invalid drive
                break;
            }
            if (out) {
                const std::string& d = current_directory();
                const std::size_t n = std::min<std::size_t>(d.size(), 63);
                d.copy(out, n);
                out[n] = '\0';
            }
            r.set_ax(0x0100);
            break;
        }
        default:
            dos_handle_call(r);  // and invalid function for any other
            break;
    }
}

bool stdout_is_console() {
    return host().stdout_is_console();
}

bool stdin_is_console() {
    return host().stdin_is_console();
}

std::string dos_host_file(const char* dos_path) {
    std::string dir;
    if (!dos_resolve(dos_path, dir) || dir.empty()) return {};
    return dos_host_path(dir);
}

void dos_directory_reset() {
    current_directory().clear();
}

}  // namespace pc
