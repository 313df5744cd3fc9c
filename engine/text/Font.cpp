#include "engine/text/Font.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine {
namespace {

/// Sizes come from data and markup; this bounds what one glyph can cost.
constexpr float kWidestEffect = 32;

float limit(float width) {
    return width > 0 ? std::min(width, kWidestEffect) : 0;
}

} // namespace

const Glyph* Font::getGlyph(char32_t code, GlyphShape shape) {
    shape.outline = limit(shape.outline);
    shape.blur = limit(shape.blur);
    const auto [entry, isNew] = glyphs_.try_emplace({code, shape.toKey()});
    std::optional<Glyph>& glyph = entry->second;
    if (isNew) {
        glyph = makeGlyph(code, shape);
        if (!glyph) {
            reportMissing("glyph", formatText("U+%04X in %s", static_cast<unsigned>(code), name_.c_str()));
        }
    }
    return glyph ? &*glyph : nullptr;
}

} // namespace engine
