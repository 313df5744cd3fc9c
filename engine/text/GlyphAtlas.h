#pragma once

#include "engine/render/Texture.h"
#include "engine/text/Glyph.h"
#include "engine/text/Mask.h"

#include <vector>

namespace engine {

/// Packs the glyphs that are made at run time onto shared pages, so that texts draw in one batch.
class GlyphAtlas {
public:
    /// `density` is the mask's pixels per font unit. The glyph's advance is left to the caller.
    Glyph add(const Mask& mask, float density);

private:
    void makeRoom(int width, int height);

    std::vector<Ref<Texture>> pages_;
    /// The last page fills row by row.
    int side_ = 0;
    int x_ = 0;
    int y_ = 0;
    int rowHeight_ = 0;
};

} // namespace engine
