/*
 * Reads a hex colour text, one or two digits a channel, over a default of opaque black that
 * supplies the alpha when the text has none.
 */
#include "engine/base/Color.h"

#include <array>
#include <charconv>

namespace engine {

std::optional<Color> parseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    text.remove_prefix(1);
    const std::size_t digits = text.size() == 3 ? 1 : 2;
    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    for (std::size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        if (std::from_chars(first, first + digits, channels[i], 16).ptr != first + digits) {
            return std::nullopt;
        }
        // A lone digit is doubled: F times 0x11 is 0xFF, so #F80 gives 255, 136, 0.
        channels[i] *= digits == 1 ? 0x11 : 1;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace engine
