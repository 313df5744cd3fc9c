#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <optional>
#include <string>

namespace engine {

/// Names a font: `FontSpec::bitmap("fonts/score.fnt")`, `FontSpec::vector("fonts/title.ttf", 40)`.
struct FontSpec {
    enum class Kind { Vector, Bitmap };

    Kind kind = Kind::Vector;
    std::string file;
    float size = 0;

    /// Size 0 is the size that the font was drawn at.
    static FontSpec bitmap(std::string file, float size = 0) { return {Kind::Bitmap, std::move(file), size}; }
    static FontSpec vector(std::string file, float size) { return {Kind::Vector, std::move(file), size}; }
    static FontSpec system(float size) { return {Kind::Vector, {}, size}; }
    /// A file ending in ".fnt" is a bitmap font; an empty name is the system font.
    static FontSpec fromFile(const std::string& file, float size) {
        return file.ends_with(".fnt") ? bitmap(file, size) : vector(file, size);
    }

    bool operator==(const FontSpec&) const = default;
};

enum class TextAlign { Left, Centre, Right };
enum class TextVerticalAlign { Top, Centre, Bottom };
enum class TextDecoration { None, Underline, Strikethrough };

/// How text looks, whatever its font. Lengths are design units.
struct TextStyle {
    struct Outline {
        Color color = kBlack;
        float size = 1;
        bool operator==(const Outline&) const = default;
    };
    struct Shadow {
        Color color = kBlack;
        /// y grows upwards.
        Vec2 offset{2, -2};
        float blur = 0;
        bool operator==(const Shadow&) const = default;
    };

    /// Of the letters alone; the node's colour tints the effects as well.
    Color color = kWhite;
    /// Bold and outline need a vector font.
    bool bold = false;
    bool italic = false;
    std::optional<Color> glow{};
    std::optional<Outline> outline{};
    std::optional<Shadow> shadow{};
    TextDecoration decoration = TextDecoration::None;
    /// Added between letters and between lines.
    float kerning = 0;
    float lineSpacing = 0;

    bool operator==(const TextStyle&) const = default;
};

} // namespace engine
