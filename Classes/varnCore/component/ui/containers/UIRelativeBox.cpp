/*
 * Places a box by its type against the screen or against its father's rectangle on screen. The
 * place is worked out anew before each enter action and whenever reLocate is called; setting the
 * type alone moves nothing. centreWithin does the arithmetic for both areas, and for an ordinary
 * father the screen result then serves as the limit.
 */
#include "varnCore/component/ui/containers/UIRelativeBox.h"

#include "engine/Services.h"
#include "engine/scene/View.h"
#include "varnCore/component/core/Tools.h"
#include "varnCore/component/ui/data/ElementData.h"

#include <algorithm>

namespace varnCore {

using namespace engine;

namespace {

enum class Property { EnterAction, OutAction, Position };

/// Pulls a coordinate back to `limit` when it lies beyond it on the side that the anchor names.
float keptOnScreen(float value, float limit, float anchor) {
    // With anchor 0 and limit 50, a value of 20 becomes 50 and 80 stays. With anchor 1 and limit
    // 670, 700 becomes 670. A middle anchor names no side, so the value passes unchanged.
    if (anchor == 0) {
        return std::max(value, limit);
    }
    return anchor == 1 ? std::min(value, limit) : value;
}

} // namespace

UIRelativeBox::UIRelativeBox(const std::string& formName, const std::string& elementName,
                             const UISourceControlData& control) {
    initWith({formName, elementName, control});
}

void UIRelativeBox::initWith(const ElementData& data) {
    initLayout(data);
    initActions(data, Property::EnterAction, Property::OutAction);
    type_ = static_cast<PositionType>(data.getInt(Property::Position));
}

void UIRelativeBox::beforeRunEnterAction() {
    // Has to come before the base class prepares the enter action, so that it works from the new
    // place.
    reLocate();
    UIBase::beforeRunEnterAction();
}

void UIRelativeBox::reLocate() {
    const UIBase* father = getFather();
    // Without a father there is nothing to measure against, and the box stays where it is.
    if (father == nullptr) {
        return;
    }
    const Size screen = view().getDesignSize();
    // The centre the box would have if it sat against the screen itself.
    const Vec2 onScreen = centreWithin({0, 0, screen.width, screen.height});
    if (father->standsForWholeForm()) {
        const Size size = getContentSize();
        // The design rectangle is kept in step with the new place. It is given by a corner, so
        // half the size is taken off the converted centre: (60, 40) with a size of 100 by 50 gives
        // (10, 15).
        const Vec2 corner = Tools::ConvertPointToGL(onScreen) - size.centre();
        setDesignRect({corner.x, corner.y, size.width, size.height});
        settleAtWorld(onScreen);
        return;
    }
    const Vec2 inFather = centreWithin(father->getRectOnScreen());
    const Vec2 anchor = anchorPointOf(type_);
    settleAtWorld(
        {keptOnScreen(inFather.x, onScreen.x, anchor.x), keptOnScreen(inFather.y, onScreen.y, anchor.y)});
}

// The anchor shares out the room that the box leaves free. For a box 100 wide in an area from 0 to
// 720, anchors 0, 0.5 and 1 give centres at 50, 360 and 670.
Vec2 UIRelativeBox::centreWithin(const Rect& area) const {
    const Size size = getContentSize();
    return area.origin() + size.centre() + anchorPointOf(type_) * (area.size().toVec2() - size.toVec2());
}

} // namespace varnCore
