/*
 * Sorts the frame by its height-to-width ratio and maps design rectangles onto it. init() has to
 * run before the conversion, because the stored type decides whether height or width sets the
 * scale.
 */
#include "game/state/StartupConfig.h"

#include "engine/Services.h"
#include "engine/scene/View.h"
#include "varnCore/component/core/GlobleConfig.h"

namespace varn {
namespace {

using Type = StartupConfig::ResolutonType;

struct Shape {
    float leastHeightPerWidth;
    Type type;
};

// Ordered from tallest down, since init() stops at the first bound that is met: 1280 / 720 is
// about 1.78, hence Phone. A ratio below 1.3 leaves the type unchanged.
constexpr Shape kShapes[] = {
    {2.0F, Type::TallPhone},
    {1.7F, Type::Phone},
    {1.6F, Type::ShortPhone},
    {1.3F, Type::Pad},
};

} // namespace

void StartupConfig::init() {
    const engine::Size frame = engine::view().getFrameSize();
    for (const Shape& shape : kShapes) {
        if (frame.height / frame.width >= shape.leastHeightPerWidth) {
            resolutionType_ = shape.type;
            return;
        }
    }
}

bool StartupConfig::isHeightFixed() const {
    return resolutionType_ == Type::ShortPhone || resolutionType_ == Type::Pad;
}

engine::Rect StartupConfig::convertToAdaptiveRect(const engine::Rect& rect) const {
    const engine::Size frame = engine::view().getFrameSize();
    const engine::Size design = varnCore::GlobleConfig::getInstance()->designSize;
    const float scale = isHeightFixed() ? frame.height / design.height : frame.width / design.width;
    // Scales about the centres. With a 720 x 1280 design on a 1536 x 2048 frame, scale is 1.6 and
    // x = 0 lands at 768 - 1.6 * 360 = 192.
    const engine::Vec2 origin = frame.centre() + scale * (rect.origin() - design.centre());
    return {origin.x, origin.y, scale * rect.width, scale * rect.height};
}

} // namespace varn
