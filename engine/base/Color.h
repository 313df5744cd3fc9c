#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// Eight bits a channel, not premultiplied; white unless said otherwise.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static constexpr Color fromArgb(std::uint32_t argb) {
        return {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24)};
    }
    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr Color kBlack{0, 0, 0, 255};
inline constexpr Color kTransparent{0, 0, 0, 0};

/// Reads #RGB, #RRGGBB or #RRGGBBAA.
std::optional<Color> parseColor(std::string_view text);

/// The product of two channels, 255 standing for one.
constexpr std::uint8_t modulate(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

constexpr Color modulate(Color a, Color b) {
    return {modulate(a.r, b.r), modulate(a.g, b.g), modulate(a.b, b.b), modulate(a.a, b.a)};
}

constexpr Color premultiplied(Color color) {
    return {modulate(color.r, color.a), modulate(color.g, color.a), modulate(color.b, color.a), color.a};
}

/// Rounds to the nearest channel value; what lies outside 0 to 255, or is no number, is clamped.
constexpr std::uint8_t toChannel(float value) {
    if (!(value > 0)) {
        return 0;
    }
    return value >= 255 ? 255 : static_cast<std::uint8_t>(static_cast<int>(value * 2 + 1) / 2);
}

} // namespace engine
