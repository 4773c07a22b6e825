#include "pc/render/cell_shapes.h"

#include <cmath>
#include <initializer_list>

namespace pc::render {
namespace {

enum Arm { kUp, kDown, kLeft, kRight };

// The arms of B3h-DAh: up, down, left, right; 0 none, 1 single, 2 double.
constexpr const char* kArms[] = {
    "1100", "1110", "1120", "2210", "0210", "0120", "2220", "2200", "0220", "2020",
    "2010", "1020", "0110", "1001", "1011", "0111", "1101", "0011", "1111", "1102",
    "2201", "2002", "0202", "2022", "0222", "2202", "0022", "2222", "1022", "2011",
    "0122", "0211", "2001", "1002", "0102", "0201", "2211", "1122", "1010", "0101",
};

struct Cell {
    cairo_t* cr;
    double x, y, w, h;
    double cx, cy;  // left and top edges of the middle strokes
    double t, d;
    int arm[4];

    void rect(double x0, double y0, double x1, double y1) const {
        if (x1 > x0 && y1 > y0) cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    }

    // How far an arm's stroke stops short of (positive) or reaches past
    // (negative) the middle, so that it meets the strokes across it.
    double single_end(Arm a) const {
        const Arm opposite = a == kUp ? kDown : a == kDown ? kUp : a == kLeft ? kRight : kLeft;
        if (arm[opposite]) return 0;
        const bool vertical = a == kUp || a == kDown;
        const int doubles =
            vertical ? (arm[kLeft] == 2) + (arm[kRight] == 2) : (arm[kUp] == 2) + (arm[kDown] == 2);
        return doubles == 2 ? d : doubles == 1 ? -d : 0;
    }
    double double_end(Arm near, Arm far) const {
        return arm[near] == 2 ? d : arm[far] == 2 ? -d : 0;
    }

    // A stroke along arm `a`, offset `side` across it, stopping at `e`.
    void stroke(Arm a, double side, double e) const {
        switch (a) {
            case kRight:
                rect(cx + e, cy + side, x + w, cy + side + t);
                break;
            case kLeft:
                rect(x, cy + side, cx + t - e, cy + side + t);
                break;
            case kDown:
                rect(cx + side, cy + e, cx + side + t, y + h);
                break;
            case kUp:
                rect(cx + side, y, cx + side + t, cy + t - e);
                break;
        }
    }

    void draw_arm(Arm a) const {
        if (arm[a] == 1) return stroke(a, 0, single_end(a));
        if (arm[a] != 2) return;
        const bool vertical = a == kUp || a == kDown;
        // The stroke on the up or left side, then the other.
        stroke(a, -d, vertical ? double_end(kLeft, kRight) : double_end(kUp, kDown));
        stroke(a, d, vertical ? double_end(kRight, kLeft) : double_end(kDown, kUp));
    }
};

// A shade: a dot pattern on an image (the same across cells), a tint on
// paper.
void shade(cairo_t* cr, int level, double x, double y, double w, double h, bool pixels) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    if (!pixels) {
        cairo_paint_with_alpha(cr, level / 4.0);
    } else {
        static const unsigned char kDots[3][4] = {
            {255, 0, 0, 0}, {255, 0, 0, 255}, {0, 255, 255, 255}};
        cairo_surface_t* dots = cairo_image_surface_create(CAIRO_FORMAT_A8, 2, 2);
        cairo_surface_flush(dots);
        unsigned char* p = cairo_image_surface_get_data(dots);
        const int stride = cairo_image_surface_get_stride(dots);
        for (int i = 0; i < 4; ++i) p[(i / 2) * stride + i % 2] = kDots[level - 1][i];
        cairo_surface_mark_dirty(dots);
        cairo_pattern_t* mask = cairo_pattern_create_for_surface(dots);
        cairo_pattern_set_extend(mask, CAIRO_EXTEND_REPEAT);
        cairo_pattern_set_filter(mask, CAIRO_FILTER_NEAREST);
        cairo_mask(cr, mask);
        cairo_pattern_destroy(mask);
        cairo_surface_destroy(dots);
    }
    cairo_restore(cr);
}

}  // namespace

void draw_shape(cairo_t* cr, std::uint8_t code, double x, double y, double w, double h,
                const ShapeStyle& style) {
    if (code >= 0xB0 && code <= 0xB2) return shade(cr, code - 0xAF, x, y, w, h, style.pixels);
    auto snap = [&](double v) { return style.pixels ? std::round(v) : v; };
    const double half_h = snap(h / 2), half_w = snap(w / 2);
    switch (code) {
        case 0xDB:
            cairo_rectangle(cr, x, y, w, h);
            break;
        case 0xDC:
            cairo_rectangle(cr, x, y + half_h, w, h - half_h);
            break;
        case 0xDD:
            cairo_rectangle(cr, x, y, half_w, h);
            break;
        case 0xDE:
            cairo_rectangle(cr, x + half_w, y, w - half_w, h);
            break;
        case 0xDF:
            cairo_rectangle(cr, x, y, w, half_h);
            break;
        default: {
            if (code < 0xB3 || code > 0xDA) return;
            Cell c{cr,
                   x,
                   y,
                   w,
                   h,
                   x + snap((w - style.line) / 2),
                   y + snap((h - style.line) / 2),
                   style.line,
                   style.gap,
                   {}};
            const char* a = kArms[code - 0xB3];
            for (int i = 0; i < 4; ++i) c.arm[i] = a[i] - '0';
            for (Arm arm : {kUp, kDown, kLeft, kRight}) c.draw_arm(arm);
        }
    }
    cairo_fill(cr);
}

}  // namespace pc::render
