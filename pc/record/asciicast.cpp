#include "pc/record/asciicast.h"

#include <chrono>
#include <cstring>
#include <stdexcept>

#include "zenfold/pc/cp437.h"

namespace pc::record {
namespace {

// The PC's colour numbers in the order of the terminal's eight.
constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

std::string sgr(const CellLook& l) {
    std::string s = "\x1b[0";
    if (l.underline) s += ";4";
    if (l.blink) s += ";5";
    s += ";" + std::to_string((l.fg & 8 ? 90 : 30) + kAnsi[l.fg & 7]);
    s += ";" + std::to_string((l.bg & 8 ? 100 : 40) + kAnsi[l.bg & 7]);
    return s + "m";
}

std::string json_string(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

}  // namespace

std::string cast_row(const ScreenPicture& p, int row) {
    std::string s;
    CellLook last{};
    bool have = false;
    for (int col = 0; col < kScreenColumns; ++col) {
        const std::uint8_t* cell = p.cells + row * kRowBytes + col * 2;
        const CellLook look = cell_look(p.mode, cell[1], p.blink);
        if (!have || !(look == last)) s += sgr(look);
        last = look, have = true;
        append_utf8(s, look.fg == look.bg ? U' ' : cp437_to_unicode(cell[0]));
    }
    return s + "\x1b[0m";
}

CastWriter::CastWriter(const std::string& path) : f_(std::fopen(path.c_str(), "wb")) {
    if (!f_) throw std::runtime_error("cannot write the asciicast " + path);
    const long long stamp = std::chrono::duration_cast<std::chrono::seconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count();
    std::fprintf(f_,
                 "{\"version\": 2, \"width\": %d, \"height\": %d, \"timestamp\": %lld, "
                 "\"env\": {\"TERM\": \"xterm-256color\"}}\n",
                 kScreenColumns, kScreenRows, stamp);
}

CastWriter::~CastWriter() {
    std::fclose(f_);
}

void CastWriter::frame(const ScreenPicture& p, std::int64_t us) {
    if (!p.video_on) return;
    std::string out;
    if (first_) {
        start_us_ = us;
        out = "\x1b[0m\x1b[2J";
    }
    const bool all = first_ || p.mode != mode_ || p.blink != blink_;
    for (int r = 0; r < kScreenRows; ++r) {
        const std::uint8_t* row = p.cells + r * kRowBytes;
        if (!all && std::memcmp(row, shown_.data() + r * kRowBytes, kRowBytes) == 0) continue;
        out += "\x1b[" + std::to_string(r + 1) + ";1H" + cast_row(p, r);
    }
    const std::string cursor = p.cursor.visible
                                   ? "\x1b[" + std::to_string(p.cursor_row + 1) + ";" +
                                         std::to_string(p.cursor_col + 1) + "H\x1b[?25h"
                                   : std::string("\x1b[?25l");
    // The cursor goes back where it shows after rows are drawn.
    if (out.empty() && cursor == cursor_) return;
    out += cursor;
    std::memcpy(shown_.data(), p.cells, kScreenBytes);
    mode_ = p.mode, blink_ = p.blink, cursor_ = cursor, first_ = false;
    std::fprintf(f_, "[%.6f, \"o\", %s]\n", static_cast<double>(us - start_us_) / 1e6,
                 json_string(out).c_str());
    std::fflush(f_);
}

}  // namespace pc::record
