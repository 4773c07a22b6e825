#include "pc/render/screen_image.h"

#include <algorithm>
#include <vector>

#include "pc/render/cell_shapes.h"
#include "pc/render/font.h"
#include "pc/render/png_file.h"

namespace pc::render {
namespace {

constexpr std::uint32_t kVga[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};
constexpr std::uint32_t kBlack = 0x000000, kNormal = 0xAAAAAA, kBright = 0xFFFFFF;

void set_colour(cairo_t* cr, std::uint32_t rgb) {
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                         (rgb & 0xFF) / 255.0);
}

// A size at which the font's advance fills most of a cell.
constexpr double kFontPixels = 14;
constexpr double kBaseline = 12;
constexpr ShapeStyle kPixelLines{1, 2, true};

}  // namespace

Colours cell_colours(int mode, std::uint8_t attr, bool blink, int frame) {
    const bool blinking = blink && (attr & 0x80);
    const bool bright_bg = !blink && (attr & 0x80);
    Colours c{};
    if (mode == 7) {
        // A monochrome display knows blank, reverse, underlined and normal.
        const int fg = attr & 7, bg = (attr >> 4) & 7;
        if (fg == 0 && bg == 0) {
            c = {kBlack, kBlack, false};
        } else if (fg == 0 && bg == 7) {
            c = {kBlack, bright_bg ? kBright : kNormal, false};
        } else {
            c = {(attr & 8) ? kBright : kNormal, kBlack, fg == 1 && bg == 0};
        }
    } else {
        c = {kVga[attr & 0x0F], kVga[((attr >> 4) & 7) | (bright_bg ? 8 : 0)], false};
    }
    if (blinking && frame % 2 == 1) c.fg = c.bg, c.underline = false;
    return c;
}

cairo_surface_t* render_screen(const ScreenView& v, std::string* why) {
    const Font* font = pc_font(why);
    if (!font) return nullptr;
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, kScreenWidth, kScreenHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_font_face(cr, font->face);
    cairo_set_font_size(cr, kFontPixels);
    cairo_font_options_t* options = cairo_font_options_create();
    // Whole-pixel strokes in exactly the attribute's colours, as on the PC.
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    const double glyph_x = (kCellWidth - font->advance * kFontPixels) / 2;

    std::vector<cairo_glyph_t> run;
    for (int row = 0; row < kScreenRows; ++row) {
        const std::uint8_t* line = v.cells + row * kRowBytes;
        const double y = row * kCellHeight;
        // Backgrounds in runs of one colour.
        for (int col = 0; col < kScreenColumns;) {
            const std::uint32_t bg = cell_colours(v.mode, line[col * 2 + 1], v.blink, v.frame).bg;
            int end = col + 1;
            while (end < kScreenColumns &&
                   cell_colours(v.mode, line[end * 2 + 1], v.blink, v.frame).bg == bg)
                ++end;
            set_colour(cr, bg);
            cairo_rectangle(cr, col * kCellWidth, y, (end - col) * kCellWidth, kCellHeight);
            cairo_fill(cr);
            col = end;
        }
        // Characters in runs of one foreground colour.
        for (int col = 0; col < kScreenColumns;) {
            const Colours c = cell_colours(v.mode, line[col * 2 + 1], v.blink, v.frame);
            run.clear();
            int end = col;
            for (; end < kScreenColumns; ++end) {
                const Colours e = cell_colours(v.mode, line[end * 2 + 1], v.blink, v.frame);
                if (e.fg != c.fg) break;
                const std::uint8_t ch = line[end * 2];
                const double x = end * kCellWidth;
                if (e.fg == e.bg) continue;
                if (e.underline) {
                    set_colour(cr, e.fg);
                    cairo_rectangle(cr, x, y + kCellHeight - 2, kCellWidth, 1);
                    cairo_fill(cr);
                }
                if (is_shape(ch)) {
                    set_colour(cr, e.fg);
                    draw_shape(cr, ch, x, y, kCellWidth, kCellHeight, kPixelLines);
                } else if (ch != 0 && ch != ' ' && ch != 0xFF) {
                    run.push_back({font->glyph[ch], x + glyph_x, y + kBaseline});
                }
            }
            if (!run.empty()) {
                set_colour(cr, c.fg);
                cairo_show_glyphs(cr, run.data(), static_cast<int>(run.size()));
            }
            col = end;
        }
    }
    if (v.cursor && v.cursor_row >= 0 && v.cursor_row < kScreenRows && v.cursor_col >= 0 &&
        v.cursor_col < kScreenColumns && v.cursor_start <= v.cursor_end &&
        !(v.cursor_start & 0x20)) {
        // Scan lines of the adapter's character box, scaled to the cell.
        const int lines = v.mode == 7 ? 14 : 8;
        const int top = v.cursor_start * kCellHeight / lines;
        const int bottom = std::min(kCellHeight, (v.cursor_end + 1) * kCellHeight / lines);
        const std::uint8_t attr = v.cells[v.cursor_row * kRowBytes + v.cursor_col * 2 + 1];
        set_colour(cr, cell_colours(v.mode, attr, false, 0).fg);
        cairo_rectangle(cr, v.cursor_col * kCellWidth, v.cursor_row * kCellHeight + top, kCellWidth,
                        bottom - top);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
}

bool write_screen_png(const ScreenView& view, const std::string& path, std::string* why) {
    cairo_surface_t* s = render_screen(view, why);
    if (!s) return false;
    const bool ok = write_png(s, path, why);
    cairo_surface_destroy(s);
    return ok;
}

}  // namespace pc::render
