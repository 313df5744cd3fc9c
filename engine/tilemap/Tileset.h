#pragma once

#include "engine/render/Texture.h"

#include <cstdint>
#include <map>
#include <string>

namespace pugi {
class xml_node;
}

namespace engine {

/// The tiles of a TMX `<tileset>`: cut from one image, or each with an image of its own.
class Tileset {
public:
    /// Its texture is null when the set has no such tile, or its image is missing.
    struct Tile {
        Texture* texture = nullptr;
        Rect pixels;
    };

    /// `file` is where the element was read, which its images are relative to.
    Tileset(pugi::xml_node element, const std::string& file);

    /// The texture of an element's `<image>`, or null.
    static Texture* loadImage(pugi::xml_node element, const std::string& file);

    Tile getTile(std::uint32_t id) const;

    /// How far its tiles are drawn from their cells, y growing downwards.
    Vec2 getOffset() const { return offset_; }

private:
    Ref<Texture> sheet_;
    std::map<std::uint32_t, Ref<Texture>> images_;
    Size tileSize_;
    float margin_;
    float spacing_;
    Vec2 offset_;
};

} // namespace engine
