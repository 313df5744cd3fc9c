#pragma once

#include "engine/text/Font.h"
#include "engine/text/Lines.h"
#include "engine/text/TextStyle.h"

#include <string_view>
#include <vector>

namespace engine {

/// A font at the size that was asked for: it measures text in design units.
class Pen {
public:
    Pen() = default;
    /// Without the font, which is logged, the pen writes nothing.
    explicit Pen(const FontSpec& spec);

    Font* getFont() const { return font_; }
    /// From the font's units to design units.
    float getScale() const { return scale_; }
    const FontMetrics& getMetrics() const { return metrics_; }

    /// Appends the letters of the text, leaving out those that the font lacks.
    void measure(std::string_view text, const TextStyle& style, std::vector<Letter>& letters) const;

private:
    Font* font_ = nullptr;
    float scale_ = 1;
    FontMetrics metrics_;
};

} // namespace engine
