#pragma once

#include "engine/scene/Node.h"
#include "engine/tilemap/MapData.h"

#include <span>
#include <string>
#include <string_view>

namespace engine {

/// Shows the tile and image layers of a TMX file, and knows its objects:
///
///     auto* map = create<TileMap>("ScrollMap/map01.tmx");
///     for (const MapObject& level : map->getObjects("level")) { ... level.position ... }
///
/// It is anchored at its bottom-left corner and as large as the map. Children of z 0 and above are drawn
/// over every layer. A map that is missing or damaged is empty and has no size.
class TileMap : public Node {
public:
    explicit TileMap(const std::string& file);

    const MapData::ObjectGroups& getObjectGroups() const { return data_.objectGroups; }

    /// The objects of a group in the file's order; none when there is no such group.
    std::span<const MapObject> getObjects(std::string_view group) const;

    /// The group's first object of that name, or null.
    const MapObject* findObject(std::string_view group, std::string_view name) const;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    MapData data_;
};

} // namespace engine
