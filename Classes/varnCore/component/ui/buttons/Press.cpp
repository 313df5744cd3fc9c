/*
 * Remembers where an element stood in the world when a press began, and compares that with where
 * it stands when the finger lifts.
 */
#include "varnCore/component/ui/buttons/Press.h"

#include "varnCore/component/ui/UIManager.h"

#include <cmath>

namespace varnCore {

namespace {

constexpr float kScrollDistance = 20;

} // namespace

void Press::begin(const UIBase& element) {
    held_ = true;
    elementOrigin_ = element.convertToWorldSpace({0, 0});
}

bool Press::isClick(const UIBase& element, const engine::Touch& touch) const {
    const engine::Vec2 moved = element.convertToWorldSpace({0, 0}) - elementOrigin_;
    // Both axes must stay under 20: a shift of (19, 19) can still click, (20, 0) cannot.
    const bool stayed = std::abs(moved.x) < kScrollDistance && std::abs(moved.y) < kScrollDistance;
    return element.getTouchRectInWorldTransform().contains(touch.location) &&
           (stayed || UIManager::getInstance()->isIgnoreScrollCheck());
}

} // namespace varnCore
