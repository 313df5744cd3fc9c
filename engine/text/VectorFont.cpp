/*
 * Draws glyphs with `density` pixels to a design unit and stores them in the atlas, while all
 * measures it gives out stay in design units.
 */
#include "engine/text/VectorFont.h"

#include "engine/text/FontFace.h"
#include "engine/text/GlyphAtlas.h"

#include <cmath>

namespace engine {

VectorFont::VectorFont(const std::string& name, FontFace& face, float size, float density, GlyphAtlas& atlas)
    : Font(name, face.getMetrics(size)), face_(face), density_(density), atlas_(atlas) {}

float VectorFont::getKerning(char32_t left, char32_t right) const {
    return face_.getKerning(left, right, getMetrics().size);
}

std::optional<Glyph> VectorFont::makeGlyph(char32_t code, const GlyphShape& shape) {
    // Sizes go to the face in pixels: size 40 at density 2 is drawn at 80, and an advance of 50
    // pixels comes back as 25.
    const auto picture = face_.draw(code, getMetrics().size * density_, shape.bold, shape.outline * density_);
    if (!picture) {
        return std::nullopt;
    }
    Glyph glyph =
        atlas_.add(picture->mask.blurred(static_cast<int>(std::lround(shape.blur * density_))), density_);
    // Taken from the drawn picture rather than the blurred mask, so a blur does not push letters
    // apart.
    glyph.advance = picture->advance / density_;
    return glyph;
}

} // namespace engine
