#pragma once

#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "engine/text/Mask.h"

#include <memory>
#include <string_view>

namespace engine {

class GlyphAtlas;

/// A font drawn in advance, in the BMFont text format. Its units are the pixels of its pages.
class BitmapFont : public Font {
public:
    struct Character {
        int page = 0;
        /// On the page, from its top-left.
        Rect source;
        /// From the pen at the top of the line to the picture's top-left, y growing downwards.
        Vec2 offset{};
        float advance = 0;
    };

    struct Description {
        FontMetrics metrics;
        std::map<int, Ref<Texture>> pages;
        std::map<char32_t, Character> characters;
        std::map<std::pair<char32_t, char32_t>, float> kernings;
    };

    /// Reads the text of the file `name`. Null, after one log line, when it or a page of it is unusable.
    static std::unique_ptr<Font> parse(const std::string& name, std::string_view text, GlyphAtlas& atlas);

    BitmapFont(const std::string& name, Description description, GlyphAtlas& atlas);

    float getKerning(char32_t left, char32_t right) const override;

private:
    std::optional<Glyph> makeGlyph(char32_t code, const GlyphShape& shape) override;
    Mask traceSilhouette(const Character& character);

    Description description_;
    GlyphAtlas& atlas_;
    /// Read back only for pages whose letters cast a shadow.
    std::map<int, std::shared_ptr<const Image>> pagePixels_;
};

} // namespace engine
