/*
 * Loads a map once, on construction, and then works from data_: draw hands the batches to the
 * renderer in their stored order, and the lookups return views into the object groups, which live
 * no longer than the map.
 */
#include "engine/tilemap/TileMap.h"

#include "engine/render/Renderer.h"

namespace engine {

TileMap::TileMap(const std::string& file) : data_(MapData::load(file).value_or(MapData{})) {
    Node::setContentSize(data_.size);
}

std::span<const MapObject> TileMap::getObjects(std::string_view group) const {
    const auto found = data_.objectGroups.find(group);
    return found != data_.objectGroups.end() ? found->second : std::span<const MapObject>{};
}

const MapObject* TileMap::findObject(std::string_view group, std::string_view name) const {
    for (const MapObject& object : getObjects(group)) {
        if (object.name == name) {
            return &object;
        }
    }
    return nullptr;
}

void TileMap::draw(Renderer& renderer, const Transform& toWorld) {
    if (!renderer.isDrawing()) {
        return;
    }
    const Color tint = premultiplied(getDisplayedColor());
    for (const MapData::Batch& batch : data_.batches) {
        for (Quad quad : batch.quads) {
            // The quad is a copy, so the stored colour stays the layer's opacity and the tint does
            // not build up from frame to frame.
            quad.setColor(modulate(quad.topLeft.color, tint));
            renderer.drawQuad(batch.texture, kBlendPremultiplied, quad, toWorld);
        }
    }
}

} // namespace engine
