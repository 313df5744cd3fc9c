#pragma once

#include "engine/text/Font.h"

namespace engine {

class FontFace;
class GlyphAtlas;

/// A face at one size. Its units are design units, each drawn with `density` pixels.
class VectorFont : public Font {
public:
    VectorFont(const std::string& name, FontFace& face, float size, float density, GlyphAtlas& atlas);

    float getKerning(char32_t left, char32_t right) const override;

private:
    std::optional<Glyph> makeGlyph(char32_t code, const GlyphShape& shape) override;

    FontFace& face_;
    float density_;
    GlyphAtlas& atlas_;
};

} // namespace engine
