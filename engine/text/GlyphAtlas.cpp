/*
 * Copies masks into the last page as white pixels with the mask's alpha, to be tinted when drawn.
 * Each glyph takes the next place in the current row; a full row starts another, and a full page
 * is followed by a new one.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr int kPageSide = 512;

/// A clear border that is drawn with the glyph, so that its edges stay smooth between pixels.
constexpr int kBorder = 1;

Rect toRect(int x, int y, int width, int height, float scale = 1) {
    const auto scaled = [scale](int pixels) { return static_cast<float>(pixels) * scale; };
    return {scaled(x), scaled(y), scaled(width), scaled(height)};
}

} // namespace

Glyph GlyphAtlas::add(const Mask& mask, float density) {
    if (mask.coverage.empty()) {
        return {};
    }
    const int width = mask.width + 2 * kBorder;
    const int height = mask.height + 2 * kBorder;
    makeRoom(width, height);

    Texture& page = *pages_.back();
    Image& image = page.editImage();
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            image.at(x_ + kBorder + x, y_ + kBorder + y) = premultiplied(kWhite.withAlpha(mask.at(x, y)));
        }
    }
    const Rect uv = page.toUv(toRect(x_, y_, width, height));
    x_ += width;
    rowHeight_ = std::max(rowHeight_, height);
    // A mask 12 rows high with top 12 is 14 high with its border, so its box starts at 12 + 1 - 14
    // = -1; density 2 halves that to -0.5.
    return {&page, uv, toRect(mask.left - kBorder, mask.top + kBorder - height, width, height, 1 / density)};
}

void GlyphAtlas::makeRoom(int width, int height) {
    if (x_ + width > side_) {
        x_ = 0;
        y_ += std::exchange(rowHeight_, 0);
    }
    if (width > side_ || y_ + height > side_) {
        // A side of 0 makes the first call open a page. A glyph 600 wide gets a page of 1024.
        // Earlier pages stay, as glyphs hold plain pointers to them.
        side_ = static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max({kPageSide, width, height}))));
        pages_.push_back(makeRef<Texture>("glyphs", Image(side_, side_)));
        x_ = y_ = rowHeight_ = 0;
    }
}

} // namespace engine
