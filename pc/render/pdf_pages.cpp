#include "pc/render/pdf_pages.h"

#include <cairo-pdf.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "pc/render/cell_shapes.h"
#include "pc/render/font.h"
#include "zenfold/pc/cp437.h"

namespace pc::render {
namespace {

constexpr ShapeStyle kInkLines{0.6, 1.2, false};

struct Sink {
    int fd;
    std::string* out;  // instead of the file when not null
    int error = 0;
};

cairo_status_t write_out(void* closure, const unsigned char* data, unsigned int length) {
    auto* sink = static_cast<Sink*>(closure);
    if (sink->out) {
        sink->out->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    }
    while (length > 0) {
        const ssize_t w = ::write(sink->fd, data, length);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            sink->error = w < 0 ? errno : EIO;
            return CAIRO_STATUS_WRITE_ERROR;
        }
        data += w, length -= static_cast<unsigned>(w);
    }
    return CAIRO_STATUS_SUCCESS;
}

// One page: every struck character at its place, text as glyphs with the
// characters behind them so that the PDF can be searched and copied.
void draw_page(cairo_t* cr, const Page& page, const Font& font, double left, double top,
               double size) {
    std::vector<Strike> strikes = page.strikes;
    std::stable_sort(strikes.begin(), strikes.end(), [](const Strike& a, const Strike& b) {
        return a.row != b.row ? a.row < b.row : a.col < b.col;
    });
    const double baseline = (kLineHeight + (font.ascent - font.descent) * size) / 2;
    const double inset = (kColumnWidth - font.advance * size) / 2;
    std::vector<cairo_glyph_t> glyphs;
    std::vector<cairo_text_cluster_t> clusters;
    std::string utf8;
    auto flush = [&] {
        if (glyphs.empty()) return;
        cairo_show_text_glyphs(cr, utf8.data(), static_cast<int>(utf8.size()), glyphs.data(),
                               static_cast<int>(glyphs.size()), clusters.data(),
                               static_cast<int>(clusters.size()), cairo_text_cluster_flags_t{});
        glyphs.clear(), clusters.clear(), utf8.clear();
    };
    int row = -1;
    for (const Strike& s : strikes) {
        if (s.row != row) flush(), row = s.row;
        const double x = left + s.col * kColumnWidth, y = top + s.row * kLineHeight;
        if (is_shape(s.code)) {
            draw_shape(cr, s.code, x, y, kColumnWidth, kLineHeight, kInkLines);
            continue;
        }
        const std::size_t before = utf8.size();
        append_utf8(utf8, cp437_to_unicode(s.code));
        glyphs.push_back({font.glyph[s.code], x + inset, y + baseline});
        clusters.push_back({static_cast<int>(utf8.size() - before), 1});
    }
    flush();
}

bool write_pages(const std::vector<const Page*>& pages, Paper paper, Sink sink, std::string* why) {
    const Font* font = pc_font(why);
    if (!font) return false;
    const PaperSize size = paper_size(paper);
    cairo_surface_t* surface =
        cairo_pdf_surface_create_for_stream(write_out, &sink, size.width, size.height);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Zenfold");
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_font_face(cr, font->face);
    // The font's advance is a hair wider than a tenth of an inch at 12 point.
    const double font_size = kColumnWidth / font->advance;
    cairo_set_font_size(cr, font_size);
    for (const Page* page : pages) {
        draw_page(cr, *page, *font, grid_left(paper), grid_top(paper), font_size);
        cairo_show_page(cr);
    }
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const cairo_status_t st = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (sink.error) {
        *why = std::strerror(sink.error);
        return false;
    }
    if (st != CAIRO_STATUS_SUCCESS) {
        *why = cairo_status_to_string(st);
        return false;
    }
    return true;
}

}  // namespace

bool write_pdf(const std::vector<const Page*>& pages, Paper paper, int fd, std::string* why) {
    return write_pages(pages, paper, Sink{fd, nullptr}, why);
}

bool pdf_bytes(const std::vector<const Page*>& pages, Paper paper, std::string* out,
               std::string* why) {
    out->clear();
    return write_pages(pages, paper, Sink{-1, out}, why);
}

}  // namespace pc::render
