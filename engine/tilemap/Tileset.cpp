/*
 * Reads a tileset element once, on construction, and afterwards answers which texture and which
 * pixels show a tile id. A tile's own image goes first; any other id is counted out, row by row,
 * on the shared sheet.
 */
#include "engine/tilemap/Tileset.h"

#include "engine/Services.h"
#include "engine/base/Files.h"
#include "engine/render/TextureCache.h"

#include <pugixml.hpp>

#include <cmath>

namespace engine {
namespace {

// A missing attribute or element reads as 0, so margin, spacing and offset may be left out.
float readLength(pugi::xml_node element, const char* name) {
    return static_cast<float>(element.attribute(name).as_int());
}

} // namespace

Tileset::Tileset(pugi::xml_node element, const std::string& file)
    : sheet_(loadImage(element, file)), tileSize_{readLength(element, "tilewidth"),
                                                  readLength(element, "tileheight")},
      margin_(readLength(element, "margin")), spacing_(readLength(element, "spacing")),
      offset_(readLength(element.child("tileoffset"), "x"), readLength(element.child("tileoffset"), "y")) {
    for (const pugi::xml_node tile : element.children("tile")) {
        if (Texture* image = loadImage(tile, file)) {
            images_.emplace(tile.attribute("id").as_uint(), image);
        }
    }
}

Texture* Tileset::loadImage(pugi::xml_node element, const std::string& file) {
    const std::string_view source = element.child("image").attribute("source").value();
    return source.empty() ? nullptr : textures().load(siblingPath(file, source));
}

Tileset::Tile Tileset::getTile(std::uint32_t id) const {
    if (const auto own = images_.find(id); own != images_.end()) {
        return {own->second, own->second->getBounds()};
    }
    const Vec2 pitch = tileSize_.toVec2() + spacing_;
    if (sheet_ == nullptr || pitch.x <= 0 || pitch.y <= 0) {
        return {};
    }
    // The last column needs no gap after it, hence the added spacing. A sheet 69 wide with tiles
    // of 16, margin 1 and spacing 1 has floor(69 / 17) = 4 columns; id 5 is then cell (1, 1), with
    // its corner at (18, 18).
    const float columns =
        std::max(1.0F, std::floor((sheet_->getSize().width - margin_ + spacing_) / pitch.x));
    const Vec2 cell{std::fmod(static_cast<float>(id), columns), std::floor(static_cast<float>(id) / columns)};
    const Vec2 corner = cell * pitch + margin_;
    const Rect pixels{corner.x, corner.y, tileSize_.width, tileSize_.height};
    // An id past the last whole row gets no texture.
    return pixels.maxY() <= sheet_->getSize().height ? Tile{sheet_, pixels} : Tile{};
}

} // namespace engine
