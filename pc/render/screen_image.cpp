#include "pc/render/screen_image.h"

#include <algorithm>
#include <vector>

#include "pc/render/cell_shapes.h"
#include "pc/render/font.h"
#include "pc/render/png_file.h"

namespace pc::render {
namespace {

// A cell's colours in one frame: a blinking character is hidden in frame 1.
struct Colours {
    std::uint32_t fg, bg;  // 0xRRGGBB
    bool underline;
};
Colours colours(const ScreenPicture& p, std::uint8_t attr, int frame) {
    const CellLook look = cell_look(p.mode, attr, p.blink);
    Colours c{pc::palette_rgb(look.fg), pc::palette_rgb(look.bg), look.underline};
    if (look.blink && frame % 2 == 1) c.fg = c.bg, c.underline = false;
    return c;
}

void set_colour(cairo_t* cr, std::uint32_t rgb) {
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                         (rgb & 0xFF) / 255.0);
}

// A size at which the font's advance fills most of a cell.
constexpr double kFontPixels = 14;
constexpr double kBaseline = 12;
constexpr ShapeStyle kPixelLines{1, 2, true};

}  // namespace

cairo_surface_t* render_screen(const ScreenView& v, std::string* why) {
    const ScreenPicture& p = v.picture;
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
        const std::uint8_t* line = p.cells + row * kRowBytes;
        const double y = row * kCellHeight;
        // Backgrounds in runs of one colour.
        for (int col = 0; col < kScreenColumns;) {
            const std::uint32_t bg = colours(p, line[col * 2 + 1], v.frame).bg;
            int end = col + 1;
            while (end < kScreenColumns && colours(p, line[end * 2 + 1], v.frame).bg == bg) ++end;
            set_colour(cr, bg);
            cairo_rectangle(cr, col * kCellWidth, y, (end - col) * kCellWidth, kCellHeight);
            cairo_fill(cr);
            col = end;
        }
        // Characters in runs of one foreground colour.
        for (int col = 0; col < kScreenColumns;) {
            const Colours c = colours(p, line[col * 2 + 1], v.frame);
            run.clear();
            int end = col;
            for (; end < kScreenColumns; ++end) {
                const Colours e = colours(p, line[end * 2 + 1], v.frame);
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
    if (v.cursor && p.cursor.visible) {
        // Scan lines of the adapter's character box, scaled to the cell.
        const CursorShape& c = p.cursor;
        const int top = c.top * kCellHeight / c.lines;
        const int bottom = (c.bottom + 1) * kCellHeight / c.lines;
        const std::uint8_t attr = p.cells[p.cursor_row * kRowBytes + p.cursor_col * 2 + 1];
        set_colour(cr, pc::palette_rgb(cell_look(p.mode, attr, false).fg));
        cairo_rectangle(cr, p.cursor_col * kCellWidth, p.cursor_row * kCellHeight + top, kCellWidth,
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
