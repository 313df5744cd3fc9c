/*
 * Poses a sprite as one module of an animation frame. The orientation number selects a rotation
 * and mirroring from a table, and the optional transform adds its own rotation, scale and colour.
 * A flipped player negates x and uses the table's flipped counterpart.
 */
#include "varnCore/component/animation/SpriteEx.h"

#include "varnCore/component/core/Tables.h"

#include <array>

namespace varnCore {
namespace {

struct Orientation {
    float rotation = 0;
    bool mirrored = false;

    /// What it becomes in a flipped player.
    int flipped = 0;

    bool isSideways() const { return rotation == 90 || rotation == 270; }
};

// `flipped` is an index into this same table: entry 1, 270 degrees unmirrored, becomes entry 6, 90
// degrees mirrored.
constexpr std::array<Orientation, 8> kOrientations{{
    {0, false, 4},
    {270, false, 6},
    {180, false, 5},
    {90, false, 7},
    {0, true, 0},
    {180, true, 2},
    {90, true, 6},
    {270, true, 7},
}};

constexpr AnimationData::ModuleTransform kNoTransform{};

const Orientation& orientationOf(int number, bool flipped) {
    const Orientation& plain = kOrientations[hasIndex(kOrientations, number) ? number : 0];
    return flipped ? kOrientations[plain.flipped] : plain;
}

} // namespace

void SpriteEx::pose(const AnimationData& data, const AnimationData::FrameModule& placed, bool flipped) {
    const engine::Rect& rect = data.getModule(placed.module).rect;
    const Orientation& orientation = orientationOf(placed.orientation, flipped);
    const auto turned = [&](engine::Vec2 pair) {
        return orientation.isSideways() ? engine::Vec2(pair.y, pair.x) : pair;
    };
    setTextureRect(rect);
    setFlippedX(orientation.mirrored);

    // The rectangle is stored unturned, so a sideways module swaps its half sizes. A 20 by 10
    // module with orientation 1 at (30, 40) has its centre at (35, 30), or (-35, 30) when flipped.
    const engine::Vec2 half = turned(rect.size().centre());
    const float x = placed.position.x + half.x;
    setPosition(flipped ? -x : x, placed.position.y - half.y);

    const AnimationData::ModuleTransform* found = data.findTransform(placed.transform);
    const AnimationData::ModuleTransform& transform = found != nullptr ? *found : kNoTransform;
    const bool turnsBack = flipped && found != nullptr;
    // Mirroring reverses the sense of a turn, so a transform of 30 degrees adds 330.
    setRotation(orientation.rotation + (turnsBack ? 360 - transform.rotation : transform.rotation));
    setScale(turned(transform.scale));
    setColor(transform.color);
    setOpacity(transform.color.a);
}

} // namespace varnCore
