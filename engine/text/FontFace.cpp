/*
 * Wraps one FreeType face and turns its outlines into coverage masks and advances. The constructor
 * opens the face from memory, and isUsable must hold before anything else is called, since the
 * other methods use the face unchecked. Drawing loads the outline, emboldens it, strokes it if
 * asked and only then rasterizes it, each step working on the result of the one before.
 */
#include "engine/text/FontFace.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <cmath>

namespace engine {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr float kSubpixels = 64;

/// How much wider bold strokes are, as a share of the size.
constexpr float kBoldness = 0.04F;

/// In multiples of the size. Only a damaged file has letters that reach further from the pen.
constexpr float kLongestReach = 4;

FT_Pos toSubpixels(float pixels) {
    return std::lround(pixels * kSubpixels);
}

// The control box encloses the curves' control points as well, so it is never smaller than the
// letter. At size 32 the reach is 128 pixels, which bounds the bitmap made later.
bool staysWithin(const FT_Outline& outline, FT_Pos reach) {
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    return box.xMin >= -reach && box.yMin >= -reach && box.xMax <= reach && box.yMax <= reach;
}

// Replaces the glyph by its outer border, which fills as a letter grown by the outline on every
// side. If no stroker can be made, the glyph stays as it was.
void widen(FT_Library library, FT_Glyph& glyph, float outline) {
    FT_Stroker stroker = nullptr;
    if (outline > 0 && FT_Stroker_New(library, &stroker) == 0) {
        FT_Stroker_Set(stroker, toSubpixels(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/0, /*destroy=*/1);
        FT_Stroker_Done(stroker);
    }
}

Mask rasterize(FT_Glyph& glyph) {
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1) != 0) {
        return {};
    }
    const FT_BitmapGlyphRec& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
    Mask mask{static_cast<int>(drawn.bitmap.width), static_cast<int>(drawn.bitmap.rows), drawn.left,
              drawn.top};
    for (std::ptrdiff_t y = 0; y < mask.height && mask.width > 0; ++y) {
        // Rows may be padded, so they are stepped by pitch, not width.
        const std::uint8_t* row = drawn.bitmap.buffer + y * drawn.bitmap.pitch;
        mask.coverage.insert(mask.coverage.end(), row, row + mask.width);
    }
    return mask;
}

} // namespace

FontFace::FontFace(Bytes file) : file_(std::move(file)) {
    if (FT_Init_FreeType(&library_) == 0) {
        // FreeType reads from this buffer without copying it, so file_ must live as long as the
        // face.
        FT_New_Memory_Face(library_, file_.data(), static_cast<FT_Long>(file_.size()), 0, &face_);
    }
}

FontFace::~FontFace() {
    // Closing the library also frees the face opened from it.
    FT_Done_FreeType(library_);
}

bool FontFace::isUsable() const {
    return face_ != nullptr && FT_IS_SCALABLE(face_) && face_->units_per_EM > 0 &&
           face_->ascender > face_->descender;
}

// With 2048 units per em, 1536 units at size 32 make 24 pixels.
float FontFace::toPixels(long fontUnits, float size) const {
    return static_cast<float>(fontUnits) * size / static_cast<float>(face_->units_per_EM);
}

FontMetrics FontFace::getMetrics(float size) const {
    return {size, std::round(toPixels(face_->ascender, size)),
            std::round(toPixels(face_->ascender - face_->descender, size))};
}

float FontFace::getKerning(char32_t left, char32_t right, float size) const {
    FT_Vector kerning{};
    if (FT_HAS_KERNING(face_)) {
        // Unscaled kerning comes in font units, so it does not depend on the size that draw last
        // set.
        FT_Get_Kerning(face_, FT_Get_Char_Index(face_, left), FT_Get_Char_Index(face_, right),
                       FT_KERNING_UNSCALED, &kerning);
    }
    return toPixels(kerning.x, size);
}

std::optional<FontFace::Picture> FontFace::draw(char32_t code, float size, bool bold, float outline) {
    // Text is scaled and moved freely, so hinting for one pixel grid would only distort it.
    const FT_UInt index = FT_Get_Char_Index(face_, code);
    // Index 0 means the face lacks the letter. Zero resolutions stand for 72 dpi, where a point
    // equals a pixel.
    if (index == 0 || FT_Set_Char_Size(face_, 0, toSubpixels(size), 0, 0) != 0 ||
        FT_Load_Glyph(face_, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        !staysWithin(face_->glyph->outline, toSubpixels(size * kLongestReach))) {
        return std::nullopt;
    }
    const float extraWeight = bold ? size * kBoldness : 0;
    FT_Outline_Embolden(&face_->glyph->outline, toSubpixels(extraWeight));
    // Emboldening grows the outline up and to the right. Moving it down by half centres the growth
    // vertically: at size 50 the letter gains 2 pixels and sinks by 1.
    FT_Outline_Translate(&face_->glyph->outline, 0, -toSubpixels(extraWeight / 2));

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face_->glyph, &glyph) != 0) {
        return std::nullopt;
    }
    widen(library_, glyph, outline);
    // Rasterizing swaps the glyph for its bitmap through the reference, so the call below frees
    // whichever is left.
    Picture picture{rasterize(glyph), static_cast<float>(face_->glyph->advance.x) / kSubpixels + extraWeight};
    FT_Done_Glyph(glyph);
    return picture;
}

} // namespace engine
