#include "pc/render/png_file.h"

#include <png.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace pc::render {
namespace {

// The pixels as indices into a palette of at most 256 colours; false when
// the image has more.
bool index_pixels(cairo_surface_t* image, std::vector<std::uint8_t>* pixels,
                  std::vector<std::uint32_t>* palette) {
    const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    pixels->resize(static_cast<std::size_t>(w) * h);
    std::uint32_t last = 0xFFFFFFFF;
    std::uint8_t last_index = 0;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t rgb = row[x] & 0xFFFFFF;
            if (rgb != last) {
                std::size_t i = 0;
                while (i < palette->size() && (*palette)[i] != rgb) ++i;
                if (i == palette->size()) {
                    if (i == 256) return false;
                    palette->push_back(rgb);
                }
                last = rgb, last_index = static_cast<std::uint8_t>(i);
            }
            (*pixels)[static_cast<std::size_t>(y) * w + x] = last_index;
        }
    }
    return true;
}

// libpng reports failures by longjmp: nothing here changes after setjmp.
bool encode(FILE* f, int w, int h, const std::uint8_t* pixels, const png_color* colours,
            int ncolours) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_init_io(png, f);
    const int depth = ncolours <= 2 ? 1 : ncolours <= 4 ? 2 : ncolours <= 16 ? 4 : 8;
    png_set_IHDR(png, info, w, h, depth, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, colours, ncolours);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);  // a screen of runs and repeats packs well even so
    png_write_info(png, info);
    png_set_packing(png);
    for (int y = 0; y < h; ++y) png_write_row(png, pixels + static_cast<std::size_t>(y) * w);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool write_png(cairo_surface_t* image, const std::string& path, std::string* why) {
    cairo_surface_flush(image);
    std::vector<std::uint8_t> pixels;
    std::vector<std::uint32_t> palette;
    if (!index_pixels(image, &pixels, &palette)) {
        const cairo_status_t st = cairo_surface_write_to_png(image, path.c_str());
        if (st != CAIRO_STATUS_SUCCESS) *why = path + ": " + cairo_status_to_string(st);
        return st == CAIRO_STATUS_SUCCESS;
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        *why = path + ": " + std::strerror(errno);
        return false;
    }
    const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    std::vector<png_color> colours;
    for (std::uint32_t c : palette)
        colours.push_back({static_cast<png_byte>(c >> 16), static_cast<png_byte>(c >> 8),
                           static_cast<png_byte>(c)});
    bool ok = encode(f, w, h, pixels.data(), colours.data(), static_cast<int>(colours.size()));
    if (std::fclose(f) != 0 && ok) ok = false;
    if (!ok) *why = path + ": the picture could not be written";
    return ok;
}

}  // namespace pc::render
