#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// Premultiplied pixels in memory, the top row first: `Image::decode(bytes)`, or `Image(width, height)`.
class Image {
public:
    /// A file that claims a longer side is taken as damaged.
    static constexpr int kMaxSide = 8192;

    Image() = default;
    Image(int width, int height, Color fill = kTransparent);

    /// Reads a PNG or JPEG file. Nothing when it is neither or is damaged; the caller logs that.
    static std::optional<Image> decode(std::span<const std::uint8_t> file);

    /// The same, reading no further than the header.
    static std::optional<Size> measure(std::span<const std::uint8_t> file);

    bool savePng(const std::string& path) const;

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    Size getSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

    Color& at(int x, int y) { return pixels_[indexOf(x, y)]; }
    Color at(int x, int y) const { return pixels_[indexOf(x, y)]; }
    std::span<Color> getPixels() { return pixels_; }
    std::span<const Color> getPixels() const { return pixels_; }

    bool isOpaque() const;

private:
    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

} // namespace engine
