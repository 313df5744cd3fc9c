#pragma once

#include <cstddef>
#include <span>
#include <vector>

/// Line breaking, for labels and rich text alike.
namespace engine {

/// Stands for a picture in the flow; a line may break on either side of it.
inline constexpr char32_t kObjectCharacter = 0xFFFC;

struct Letter {
    char32_t code = 0;
    /// Its bytes in the text that it came from.
    std::size_t begin = 0;
    std::size_t end = 0;
    /// The kerning before it, which is dropped at the start of a line.
    float lead = 0;
    float advance = 0;
};

/// The letters from `begin` up to `end`, without the line break or the spaces at which it wrapped.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
};

float measureWidth(std::span<const Letter> letters);

/// Replaces `lines`. A width of 0 or less never wraps. No letters give no lines.
void breakLines(std::span<const Letter> letters, float maxWidth, std::vector<Line>& lines);

} // namespace engine
