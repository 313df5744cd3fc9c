/*
 * Reads a Tiled map into batches of textured quads and named groups of objects. MapReader takes
 * the map's size first, then the tilesets, then the layers, because a tile code means nothing
 * without the columns and tilesets. Groups are walked recursively, with a LayerStyle carrying
 * their offset and opacity down to the layers. Coordinates keep the file's downward y until
 * turnUpwards flips them against the map's height. The first step to fail notes its problem, and
 * its false travels up to read, which reports it and gives no map.
 */
#include "engine/tilemap/MapData.h"

#include "engine/Services.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/tilemap/TileCodes.h"
#include "engine/tilemap/Tileset.h"

#include <pugixml.hpp>

#include <cmath>

namespace engine {
namespace {

// The top bits of a tile code tell how the tile is flipped, and the low ones which tile it is.
constexpr std::uint32_t kFlippedAcross = 1U << 31;
constexpr std::uint32_t kFlippedDown = 1U << 30;
constexpr std::uint32_t kFlippedDiagonally = 1U << 29;
// Bit 28 is cleared as well; Tiled uses it for hexagonal maps only.
constexpr std::uint32_t kTileMask = (1U << 28) - 1;

// As many as 1024 by 1024 tiles.
constexpr std::uint64_t kMostTiles = 1U << 20;
// readLayers and readLayer call each other once a group, so this bounds the recursion.
constexpr int kDeepestGroup = 16;

// Text such as "inf" or "nan" can parse as a number and would spoil every position computed from
// it.
float readNumber(pugi::xml_node element, const char* name, float fallback = 0) {
    const float number = element.attribute(name).as_float(fallback);
    return std::isfinite(number) ? number : fallback;
}

bool parse(pugi::xml_document& document, const std::string& file) {
    const auto text = files().readText(file);
    return text && document.load_buffer(text->data(), text->size());
}

// Only the texture coordinates move, not the corners. The diagonal swap must come first: followed
// by the flip across it makes a quarter turn clockwise, and in the other order it would turn the
// other way.
void flip(Quad& quad, std::uint32_t code) {
    if ((code & kFlippedDiagonally) != 0) {
        std::swap(quad.topRight.uv, quad.bottomLeft.uv);
    }
    if ((code & kFlippedAcross) != 0) {
        std::swap(quad.topLeft.uv, quad.topRight.uv);
        std::swap(quad.bottomLeft.uv, quad.bottomRight.uv);
    }
    if ((code & kFlippedDown) != 0) {
        std::swap(quad.topLeft.uv, quad.bottomLeft.uv);
        std::swap(quad.topRight.uv, quad.bottomRight.uv);
    }
}

/// What a layer has of its own and from the groups around it. Like the file, it has y growing downwards.
struct LayerStyle {
    Vec2 offset{0};
    float opacity = 1;
    int depth = 0;

    // Offsets add up and opacities multiply, so a layer at 0.5 in a group at 0.5 gets 0.25. A
    // hidden group passes 0 on to everything in it.
    LayerStyle within(pugi::xml_node layer) const {
        return {offset + Vec2(readNumber(layer, "offsetx"), readNumber(layer, "offsety")),
                layer.attribute("visible").as_bool(true) ? opacity * readNumber(layer, "opacity", 1) : 0,
                depth + 1};
    }
};

/// Its steps answer false after noting the problem.
class MapReader {
public:
    explicit MapReader(std::string file) : file_(std::move(file)) {}

    std::optional<MapData> read() {
        pugi::xml_document document;
        // Checked apart from parsing, so that an absent map is not reported as damaged.
        if (!files().exists(file_)) {
            reportMissing("map", file_);
            return std::nullopt;
        }
        if (!require(parse(document, file_), "it is not XML") || !readMap(document.child("map"))) {
            reportMissing("map", file_ + " (damaged: " + problem_ + ")");
            return std::nullopt;
        }
        return std::move(data_);
    }

private:
    // Hands the condition back, so checks chain with && and the first that fails leaves its text
    // in problem_.
    bool require(bool condition, const std::string& problem) {
        if (!condition) {
            problem_ = problem;
        }
        return condition;
    }

    bool readMap(pugi::xml_node map) {
        columns_ = map.attribute("width").as_uint();
        rows_ = map.attribute("height").as_uint();
        cell_ = {map.attribute("tilewidth").as_uint(), map.attribute("tileheight").as_uint()};
        data_.size = {static_cast<float>(columns_) * cell_.x, static_cast<float>(rows_) * cell_.y};
        const bool isPlain = std::string_view(map.attribute("orientation").value()) == "orthogonal" &&
                             !map.attribute("infinite").as_bool();
        // The order matters: the tile count is checked before any layer is decoded, which also
        // means that columns_ is not 0 when readTiles divides by it.
        return require(isPlain, "it is not a finite orthogonal map") &&
               require(getTileCount() > 0 && getTileCount() <= kMostTiles, "its size is out of range") &&
               readTilesets(map) && readLayers(map, {});
    }

    // Widened before multiplying, since 65536 by 65536 would wrap to 0 in 32 bits and hide the
    // true size.
    std::uint64_t getTileCount() const { return std::uint64_t{columns_} * rows_; }

    bool readTilesets(pugi::xml_node map) {
        for (pugi::xml_node element : map.children("tileset")) {
            const std::uint32_t firstCode = element.attribute("firstgid").as_uint();
            std::string file = file_;
            // Declared outside the branch because `element` may point into it until the tileset
            // has been built.
            pugi::xml_document external;
            if (const pugi::xml_attribute source = element.attribute("source")) {
                // The tileset is given the file that its element stands in: its own when it is
                // external, otherwise the map.
                file = siblingPath(file_, source.value());
                if (!require(parse(external, file), "its tileset " + file + " cannot be read")) {
                    return false;
                }
                element = external.child("tileset");
            }
            // When two tilesets claim the same first code, the earlier one stays.
            tilesets_.try_emplace(firstCode, element, file);
        }
        return true;
    }

    bool readLayers(pugi::xml_node parent, const LayerStyle& outer) {
        // Children are taken in file order, which becomes the order of the batches. Elements that
        // are not layers, such as tilesets, pass through readLayer without effect.
        for (const pugi::xml_node layer : parent.children()) {
            if (!readLayer(layer, outer.within(layer))) {
                return false;
            }
        }
        return true;
    }

    bool readLayer(pugi::xml_node layer, const LayerStyle& style) {
        const std::string_view kind = layer.name();
        if (kind == "group") {
            // Layers directly in the map have depth 1, so groups may nest 16 deep.
            return require(style.depth <= kDeepestGroup, "its groups nest too deeply") &&
                   readLayers(layer, style);
        }
        if (kind == "layer") {
            return readTiles(layer.child("data"), style);
        }
        // Neither of these can fail the map: an image that does not load is just left out.
        if (kind == "imagelayer") {
            readImage(layer, style);
        } else if (kind == "objectgroup") {
            readObjects(layer, style);
        }
        return true;
    }

    bool readTiles(pugi::xml_node data, const LayerStyle& style) {
        const auto codes = decodeTileCodes(data.text().get(), data.attribute("encoding").value(),
                                           data.attribute("compression").value(), getTileCount());
        if (!codes) {
            return require(false, "a tile layer cannot be decoded");
        }
        for (std::uint32_t index = 0; index < codes->size(); ++index) {
            // In a map 10 columns wide with cells of 32, index 23 is column 3 of row 2. The added
            // 1 gives the cell's bottom edge, so the corner is at (96, 96), with y still
            // downwards.
            addTile((*codes)[index], Vec2(index % columns_, index / columns_ + 1) * cell_, style);
        }
        return true;
    }

    void addTile(std::uint32_t code, Vec2 bottomLeft, const LayerStyle& style) {
        const std::uint32_t number = code & kTileMask;
        // Finds the first tileset that starts after the number; the one before it holds the tile.
        // With tilesets starting at 1 and 101, number 120 is tile 19 of the second.
        const auto after = tilesets_.upper_bound(number);
        // 0 is an empty cell, and a number below the first tileset belongs to none.
        if (number == 0 || after == tilesets_.begin()) {
            return;
        }
        const auto& [firstCode, tileset] = *std::prev(after);
        addPicture(tileset.getTile(number - firstCode), code, bottomLeft + tileset.getOffset(), style);
    }

    void readImage(pugi::xml_node layer, const LayerStyle& style) {
        if (Texture* texture = Tileset::loadImage(layer, file_)) {
            // With its bottom at the texture's height, the image has its top-left corner at the
            // layer's offset.
            addPicture({texture, texture->getBounds()}, 0, {0, texture->getSize().height}, style);
        }
    }

    void addPicture(const Tileset::Tile& tile, std::uint32_t flips, Vec2 bottomLeft,
                    const LayerStyle& style) {
        // Hidden layers end here, after decoding, so a damaged one still fails the map.
        if (tile.texture == nullptr || style.opacity <= 0) {
            return;
        }
        // The offset also has y downwards, so it is added before the turn.
        const Vec2 corner = turnUpwards(bottomLeft + style.offset);
        Rect area{corner.x, corner.y, tile.pixels.width, tile.pixels.height};
        // A diagonal flip exchanges the sides: a tile of 16 by 32 covers 32 by 16, growing from
        // the same bottom-left corner.
        if ((flips & kFlippedDiagonally) != 0) {
            std::swap(area.width, area.height);
        }
        const Color color = premultiplied(kWhite.withAlpha(toChannel(style.opacity * 255)));
        // Only the last batch is extended. Joining an earlier one with the same texture would draw
        // this picture beneath those added since.
        if (data_.batches.empty() || data_.batches.back().texture != tile.texture) {
            data_.batches.push_back({tile.texture, {}});
        }
        flip(data_.batches.back().quads.emplace_back(makeQuad(area, tile.texture->toUv(tile.pixels), color)),
             flips);
    }

    void readObjects(pugi::xml_node group, const LayerStyle& style) {
        // Groups of the same name share one list. Opacity is not looked at, so the objects of
        // hidden groups are read too.
        std::vector<MapObject>& objects = data_.objectGroups[group.attribute("name").value()];
        for (const pugi::xml_node element : group.children("object")) {
            MapObject& object = objects.emplace_back();
            object.name = element.attribute("name").value();
            object.size = {readNumber(element, "width"), readNumber(element, "height")};
            // Tiled places a tile object by its bottom edge, and every other by its top.
            const float toBottom = element.attribute("gid").empty() ? object.size.height : 0;
            // The position is the bottom-left corner. In a map 320 high, an object at y 100 with
            // height 20 has its bottom at 120, which turns into 200.
            object.position = turnUpwards(
                Vec2(readNumber(element, "x"), readNumber(element, "y") + toBottom) + style.offset);
            for (const pugi::xml_node property : element.child("properties").children("property")) {
                // A property without a value attribute has its text as content, as Tiled writes
                // strings of several lines. The last of two with one name wins.
                object.properties[property.attribute("name").value()] =
                    property.attribute("value").as_string(property.text().get());
            }
        }
    }

    Vec2 turnUpwards(Vec2 point) const { return {point.x, data_.size.height - point.y}; }

    std::string file_;
    std::string problem_;
    std::uint32_t columns_ = 0;
    std::uint32_t rows_ = 0;
    Vec2 cell_{0};

    /// By the code of each one's first tile.
    std::map<std::uint32_t, Tileset> tilesets_;
    MapData data_;
};

} // namespace

std::optional<MapData> MapData::load(const std::string& file) {
    // Each load has a reader of its own, because read moves the data out of it.
    return MapReader(file).read();
}

} // namespace engine
