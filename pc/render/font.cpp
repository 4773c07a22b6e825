#include "pc/render/font.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <memory>

#include "pc/render/cell_shapes.h"
#include "zenfold/pc/cp437.h"

namespace pc::render {
namespace {

// A face whose glyphs cover the codes that are not drawn as shapes.
bool covers_pc_text(FcPattern* font) {
    FcCharSet* set = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &set) != FcResultMatch) return false;
    for (int c = 1; c < 256; ++c) {
        const auto code = static_cast<unsigned char>(c);
        if (code == ' ' || code == 0xFF || is_shape(code)) continue;
        if (!FcCharSetHasChar(set, cp437_to_unicode(code))) return false;
    }
    return true;
}

std::unique_ptr<Font> load(std::string* why) {
    if (!FcInit()) {
        *why = "fontconfig cannot start";
        return nullptr;
    }
    FcPattern* want =
        FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans Mono:spacing=mono"));
    FcConfigSubstitute(nullptr, want, FcMatchPattern);
    FcDefaultSubstitute(want);
    FcResult result = FcResultNoMatch;
    FcPattern* font = FcFontMatch(nullptr, want, &result);
    FcPatternDestroy(want);
    int spacing = 0;
    if (!font || FcPatternGetInteger(font, FC_SPACING, 0, &spacing) != FcResultMatch ||
        spacing != FC_MONO || !covers_pc_text(font)) {
        if (font) FcPatternDestroy(font);
        *why =
            "no monospaced font with the PC's characters is installed (fonts-dejavu-core has one)";
        return nullptr;
    }
    auto f = std::make_unique<Font>();
    f->face = cairo_ft_font_face_create_for_pattern(font);
    FcPatternDestroy(font);  // the face holds its own reference

    // Metrics and glyph indices do not depend on the size; one of 100 keeps
    // the rounding small.
    cairo_matrix_t size, identity;
    cairo_matrix_init_scale(&size, 100, 100);
    cairo_matrix_init_identity(&identity);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_scaled_font_t* scaled = cairo_scaled_font_create(f->face, &size, &identity, options);
    cairo_font_options_destroy(options);
    if (cairo_scaled_font_status(scaled) != CAIRO_STATUS_SUCCESS) {
        cairo_scaled_font_destroy(scaled);
        cairo_font_face_destroy(f->face);
        *why = "the monospaced font cannot be loaded";
        return nullptr;
    }
    cairo_font_extents_t fe;
    cairo_scaled_font_extents(scaled, &fe);
    f->ascent = fe.ascent / 100, f->descent = fe.descent / 100;
    for (int c = 0; c < 256; ++c) {
        const std::string utf8 = cp437_utf8(static_cast<unsigned char>(c));
        cairo_glyph_t* glyphs = nullptr;
        int n = 0;
        if (cairo_scaled_font_text_to_glyphs(scaled, 0, 0, utf8.data(),
                                             static_cast<int>(utf8.size()), &glyphs, &n, nullptr,
                                             nullptr, nullptr) == CAIRO_STATUS_SUCCESS &&
            n > 0)
            f->glyph[c] = glyphs[0].index;
        cairo_glyph_free(glyphs);
    }
    cairo_text_extents_t te;
    cairo_glyph_t m{f->glyph['M'], 0, 0};
    cairo_scaled_font_glyph_extents(scaled, &m, 1, &te);
    f->advance = te.x_advance / 100;
    cairo_scaled_font_destroy(scaled);
    return f;
}

}  // namespace

const Font* pc_font(std::string* why) {
    static std::string failure;
    static const std::unique_ptr<Font> font = load(&failure);
    if (!font && why) *why = failure;
    return font.get();
}

}  // namespace pc::render

#if defined(__SANITIZE_ADDRESS__)
// fontconfig loses a few bytes while it reads its configuration, once a
// run. Weak: a host that lists leaks of its own libraries overrides it.
// Default visibility: the leak checker looks it up by name.
extern "C" __attribute__((weak, visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif
