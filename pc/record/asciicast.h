// An asciicast (version 2, as asciinema and its web player read it) of the
// screens a program showed, each drawn as the terminal host would draw it
// in an 80 x 25 terminal, stamped with program time.
#pragma once
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "pc/machine/screen_picture.h"

namespace pc::record {

class CastWriter {
public:
    // Throws std::runtime_error when `path` cannot be written.
    explicit CastWriter(const std::string& path);
    ~CastWriter();
    CastWriter(const CastWriter&) = delete;
    CastWriter& operator=(const CastWriter&) = delete;

    // The screen at program time `us`; nothing is written when it did not
    // change, or while video is off (the terminal shows nothing new then).
    void frame(const ScreenPicture& p, std::int64_t us);

private:
    std::FILE* f_;
    bool first_ = true;
    std::int64_t start_us_ = 0;
    std::array<std::uint8_t, kScreenBytes> shown_{};
    int mode_ = -1;
    bool blink_ = true;
    std::string cursor_;
};

// The bytes that draw `row` of `p` from its first column: a colour change
// where the look changes, then each character in UTF-8.
std::string cast_row(const ScreenPicture& p, int row);

}  // namespace pc::record
