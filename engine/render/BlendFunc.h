#pragma once

#include <cstdint>

namespace engine {

/// Numbered as OpenGL numbers them, which is how data files store them.
enum class BlendFactor : std::uint16_t {
    Zero = 0,
    One = 1,
    SourceColor = 0x300,
    OneMinusSourceColor = 0x301,
    SourceAlpha = 0x302,
    OneMinusSourceAlpha = 0x303,
    DestinationAlpha = 0x304,
    OneMinusDestinationAlpha = 0x305,
    DestinationColor = 0x306,
    OneMinusDestinationColor = 0x307,
    SourceAlphaSaturate = 0x308,
};

/// A pixel becomes new × source + old × destination. Premultiplied alpha unless said otherwise.
struct BlendFunc {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    /// From a data file's numbers; premultiplied alpha when they name no blend function.
    static constexpr BlendFunc fromCodes(int source, int destination) {
        const auto isFactor = [](int code, BlendFactor last) {
            return code == 0 || code == 1 ||
                   (code >= static_cast<int>(BlendFactor::SourceColor) && code <= static_cast<int>(last));
        };
        if (!isFactor(source, BlendFactor::SourceAlphaSaturate) ||
            !isFactor(destination, BlendFactor::OneMinusDestinationColor)) {
            return {};
        }
        return {static_cast<BlendFactor>(source), static_cast<BlendFactor>(destination)};
    }

    bool operator==(const BlendFunc&) const = default;
};

inline constexpr BlendFunc kBlendPremultiplied{};
inline constexpr BlendFunc kBlendStraightAlpha{BlendFactor::SourceAlpha, BlendFactor::OneMinusSourceAlpha};
inline constexpr BlendFunc kBlendAdditive{BlendFactor::SourceAlpha, BlendFactor::One};

/// Adds a premultiplied picture as it is; kBlendAdditive weighs it by its alpha once more.
inline constexpr BlendFunc kBlendAddPremultiplied{BlendFactor::One, BlendFactor::One};

} // namespace engine
