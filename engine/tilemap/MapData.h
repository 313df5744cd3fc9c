#pragma once

#include "engine/render/Quad.h"
#include "engine/render/Texture.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// An object of a map, in the map's space with y growing upwards.
struct MapObject {
    std::string name;

    /// Of a point, itself; of anything larger, its bottom-left corner.
    Vec2 position{0};
    Size size;
    std::map<std::string, std::string, std::less<>> properties;
};

/// What a TMX file holds, ready to be drawn.
struct MapData {
    using ObjectGroups = std::map<std::string, std::vector<MapObject>, std::less<>>;

    /// Consecutive pictures of one texture. Their colours are their layers' opacities.
    struct Batch {
        Ref<Texture> texture;
        std::vector<Quad> quads;
    };

    /// Reads an orthogonal map as Tiled saves it. Nothing, after one log line, when the file or one of its
    /// tilesets is missing or damaged. A missing image leaves out only what would show it.
    static std::optional<MapData> load(const std::string& file);

    Size size;
    std::vector<Batch> batches;
    ObjectGroups objectGroups;
};

} // namespace engine
