// An animated GIF of the screen as the program showed it, frame by frame
// in program time: each frame only the rectangle that changed, in the
// 16 colours of the palette, so that a tour of a minute stays small.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "pc/machine/screen_picture.h"

struct GifFileType;

namespace pictures {

class GifFilm {
public:
    // Throws std::runtime_error when `path` cannot be written.
    explicit GifFilm(const std::string& path);
    ~GifFilm();
    GifFilm(const GifFilm&) = delete;
    GifFilm& operator=(const GifFilm&) = delete;

    // The screen at program time `us`; a screen like the one before adds
    // nothing.
    void frame(const pc::ScreenPicture& p, std::int64_t us);
    // Ends the film, the last frame shown for `hold_ms`; throws
    // std::runtime_error when the file could not be written.
    void finish(int hold_ms);

private:
    void put(const std::vector<std::uint8_t>& pixels, int delay_cs);

    GifFileType* gif_ = nullptr;
    std::vector<std::uint8_t> written_, pending_;
    std::int64_t pending_us_ = -1;
};

}  // namespace pictures
