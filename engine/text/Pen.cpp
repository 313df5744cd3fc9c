/*
 * Measures text in design units by scaling what the font reports in its own units. The constructor
 * fixes the scale once, and measure applies it to every kerning and advance.
 */
#include "engine/text/Pen.h"

#include "engine/Services.h"
#include "engine/text/FontCache.h"
#include "engine/text/Utf8.h"

namespace engine {

Pen::Pen(const FontSpec& spec) : font_(fonts().get(spec)) {
    if (font_ != nullptr) {
        const FontMetrics& own = font_->getMetrics();
        // A font drawn at 32 and asked for at 48 gets 1.5; a size of 0 keeps the font's own.
        scale_ = spec.size > 0 ? spec.size / own.size : 1;
        metrics_ = {own.size * scale_, own.ascent * scale_, own.lineHeight * scale_};
    }
}

void Pen::measure(std::string_view text, const TextStyle& style, std::vector<Letter>& letters) const {
    char32_t previous = 0;
    for (std::size_t offset = 0; offset < text.size() && font_ != nullptr;) {
        const std::size_t begin = offset;
        const char32_t code = nextCharacter(text, offset);
        const Glyph* glyph = code >= ' ' ? font_->getGlyph(code, {.bold = style.bold}) : nullptr;
        if (glyph != nullptr) {
            const float lead = font_->getKerning(previous, code) * scale_ + style.kerning;
            // The style's kerning is already in design units, so it is added unscaled. The first
            // letter gets a lead too, which measureWidth leaves out.
            letters.push_back({code, begin, offset, lead, glyph->advance * scale_});
        } else if (code == '\n') {
            // Kept without any width, because breakLines looks for it.
            letters.push_back({code, begin, offset});
        }
        // Set even for a character that was left out, so the letters on either side of it are not
        // kerned as a pair.
        previous = code;
    }
}

} // namespace engine
