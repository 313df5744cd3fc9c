#pragma once

#include "engine/text/Glyph.h"

#include <map>
#include <optional>
#include <string>

namespace engine {

struct FontMetrics {
    float size = 0;
    /// From the top of a line down to its baseline.
    float ascent = 0;
    float lineHeight = 0;
};

/// A set of glyphs, each made when it is first asked for. Fonts come from the FontCache.
class Font {
public:
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    virtual ~Font() = default;

    const FontMetrics& getMetrics() const { return metrics_; }

    /// Null for a letter that the font lacks, which is reported once.
    const Glyph* getGlyph(char32_t code, GlyphShape shape);

    /// Added to the advance of `left` when `right` follows it.
    virtual float getKerning(char32_t left, char32_t right) const = 0;

protected:
    Font(std::string name, FontMetrics metrics) : name_(std::move(name)), metrics_(metrics) {}

    virtual std::optional<Glyph> makeGlyph(char32_t code, const GlyphShape& shape) = 0;

private:
    using Key = std::pair<char32_t, decltype(GlyphShape().toKey())>;

    std::string name_;
    FontMetrics metrics_;
    std::map<Key, std::optional<Glyph>> glyphs_;
};

} // namespace engine
