#include "gif_film.h"

#include <fcntl.h>
#include <gif_lib.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "pc/render/screen_image.h"

namespace pictures {
namespace {

using pc::render::kScreenHeight;
using pc::render::kScreenWidth;

// Frames closer than this are one: the last of them is shown.
constexpr std::int64_t kShortestUs = 40'000;

[[noreturn]] void gif_failed(const char* what, int error) {
    throw std::runtime_error(std::string("GIF: ") + what + ": " + GifErrorString(error));
}

// The picture's pixels as palette numbers.
std::vector<std::uint8_t> palette_pixels(const pc::ScreenPicture& p) {
    pc::render::ScreenView v;
    v.picture = p;
    std::string why;
    cairo_surface_t* s = pc::render::render_screen(v, &why);
    if (!s) throw std::runtime_error(why);
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
    std::uint32_t last_rgb = 0xFFFFFFFF;
    std::uint8_t last = 0;
    for (int y = 0; y < kScreenHeight; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < kScreenWidth; ++x) {
            const std::uint32_t rgb = row[x] & 0xFFFFFF;
            if (rgb != last_rgb) {
                // The nearest palette colour (the renderer draws only those).
                int best = 0;
                long best_d = -1;
                for (int c = 0; c < 16; ++c) {
                    const std::uint32_t q = pc::palette_rgb(c);
                    long d = 0;
                    for (int sh = 0; sh <= 16; sh += 8) {
                        const long a = (rgb >> sh) & 0xFF, b = (q >> sh) & 0xFF;
                        d += (a - b) * (a - b);
                    }
                    if (best_d < 0 || d < best_d) best = c, best_d = d;
                }
                last_rgb = rgb;
                last = static_cast<std::uint8_t>(best);
            }
            out[static_cast<std::size_t>(y) * kScreenWidth + x] = last;
        }
    }
    cairo_surface_destroy(s);
    return out;
}

}  // namespace

GifFilm::GifFilm(const std::string& path) {
    int error = 0;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("cannot write " + path);
    gif_ = EGifOpenFileHandle(fd, &error);  // closes fd from here on
    if (!gif_) {
        ::close(fd);
        gif_failed(path.c_str(), error);
    }
    EGifSetGifVersion(gif_, true);
    GifColorType colours[16];
    for (int c = 0; c < 16; ++c) {
        const std::uint32_t rgb = pc::palette_rgb(c);
        colours[c] = {static_cast<GifByteType>(rgb >> 16), static_cast<GifByteType>(rgb >> 8),
                      static_cast<GifByteType>(rgb)};
    }
    ColorMapObject* map = GifMakeMapObject(16, colours);
    const int r = EGifPutScreenDesc(gif_, kScreenWidth, kScreenHeight, 4, 0, map);
    GifFreeMapObject(map);
    if (r == GIF_ERROR) gif_failed("screen", gif_->Error);
    // Played round and round.
    GifByteType app[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    GifByteType loop[] = {1, 0, 0};
    if (EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
        EGifPutExtensionBlock(gif_, sizeof app, app) == GIF_ERROR ||
        EGifPutExtensionBlock(gif_, sizeof loop, loop) == GIF_ERROR ||
        EGifPutExtensionTrailer(gif_) == GIF_ERROR)
        gif_failed("loop", gif_->Error);
    written_.assign(static_cast<std::size_t>(kScreenWidth) * kScreenHeight, 0xFF);
}

GifFilm::~GifFilm() {
    int error = 0;
    if (gif_) EGifCloseFile(gif_, &error);
}

void GifFilm::frame(const pc::ScreenPicture& p, std::int64_t us) {
    if (!p.video_on) return;
    std::vector<std::uint8_t> pixels = palette_pixels(p);
    if (pending_us_ >= 0 && pixels == pending_) return;
    if (pending_us_ >= 0 && us - pending_us_ >= kShortestUs) {
        put(pending_, static_cast<int>((us - pending_us_) / 10'000));
        pending_us_ = -1;
    }
    // A frame that follows too soon takes the place of the one held.
    if (pending_us_ < 0) pending_us_ = us;
    pending_ = std::move(pixels);
}

void GifFilm::finish(int hold_ms) {
    if (pending_us_ >= 0) put(pending_, hold_ms / 10);
    int error = 0;
    const int r = EGifCloseFile(gif_, &error);
    gif_ = nullptr;
    if (r == GIF_ERROR) gif_failed("close", error);
}

void GifFilm::put(const std::vector<std::uint8_t>& pixels, int delay_cs) {
    // The rectangle that changed since the frame written before.
    int top = kScreenHeight, bottom = -1, left = kScreenWidth, right = -1;
    for (int y = 0; y < kScreenHeight; ++y) {
        const std::uint8_t* a = pixels.data() + static_cast<std::size_t>(y) * kScreenWidth;
        const std::uint8_t* b = written_.data() + static_cast<std::size_t>(y) * kScreenWidth;
        if (std::memcmp(a, b, kScreenWidth) == 0) continue;
        top = std::min(top, y), bottom = y;
        int l = 0, r = kScreenWidth - 1;
        while (a[l] == b[l]) ++l;
        while (a[r] == b[r]) --r;
        left = std::min(left, l), right = std::max(right, r);
    }
    if (bottom < 0) top = bottom = left = right = 0;  // unchanged: one pixel, for the delay
    GraphicsControlBlock gcb{};
    gcb.DisposalMode = DISPOSE_DO_NOT;
    gcb.DelayTime = std::max(delay_cs, 2);
    gcb.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType ext[4];
    const std::size_t n = EGifGCBToExtension(&gcb, ext);
    const int w = right - left + 1, h = bottom - top + 1;
    if (EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(n), ext) == GIF_ERROR ||
        EGifPutImageDesc(gif_, left, top, w, h, false, nullptr) == GIF_ERROR)
        gif_failed("frame", gif_->Error);
    std::vector<GifPixelType> line(static_cast<std::size_t>(w));
    for (int y = top; y <= bottom; ++y) {
        std::memcpy(line.data(), pixels.data() + static_cast<std::size_t>(y) * kScreenWidth + left,
                    static_cast<std::size_t>(w));
        if (EGifPutLine(gif_, line.data(), w) == GIF_ERROR) gif_failed("line", gif_->Error);
    }
    written_ = pixels;
}

}  // namespace pictures
