/*
 * Gives a box a coloured layer behind its content and a listener that claims touches. The layer is
 * made once by addBackdrop and held weakly, so placeBackdrop can run whether or not there is one.
 * For touches, the mode is fixed when the listener is made: the start of a touch decides whether
 * the box claims it, and its end decides which callbacks and actions follow.
 */
#include "varnCore/component/ui/pictures/UITouchBox.h"

#include "engine/scene/ColorLayer.h"
#include "varnCore/component/core/GlobleConfig.h"

namespace varnCore {

using namespace engine;

namespace {

constexpr float kFullScreenScale = 10000;

/// A backdrop that spans the design area must also span the margins of a wider or taller screen.
constexpr float kMarginScale = 5;

// Each axis is judged alone. With a design area of 1000 by 600, a backdrop of 1000 by 100 is
// scaled by 5 across and 1 upwards, so a full-width strip keeps its height.
Vec2 scaleIntoMargins(Size size) {
    const Size design = GlobleConfig::getInstance()->designSize;
    return {size.width >= design.width ? kMarginScale : 1, size.height >= design.height ? kMarginScale : 1};
}

} // namespace

void UITouchBox::addBackdrop(Color color, bool fullScreen) {
    if (color == kTransparent) {
        return;
    }
    const Size size = getDesignRect().size();
    backdrop_ = fullScreen ? engine::create<ColorLayer>(color) : engine::create<ColorLayer>(color, size);
    backdrop_->setAnchorPoint({0.5F, 0.5F});
    backdrop_->setScale(fullScreen ? Vec2(kFullScreenScale) : scaleIntoMargins(size));
    backdrop_->setCascadeColorAndOpacityEnabled(true);
    addChild(backdrop_, -1);
}

void UITouchBox::placeBackdrop() {
    if (backdrop_ != nullptr) {
        backdrop_->setPosition(getContentCentre());
    }
}

void UITouchBox::catchTouches(TouchMode mode, int outsideAction) {
    if (mode != TouchMode::Inside && mode != TouchMode::Anywhere) {
        return;
    }
    const bool anywhere = mode == TouchMode::Anywhere;
    TouchListener& listener = listenToTouches(true);
    listener.onBegan = [this, anywhere](const Touch& touch) {
        // Inside mode ignores a touch on a fully transparent box; Anywhere mode tests neither
        // opacity nor position. Both need acceptsTouches().
        const bool claimed = acceptsTouches() && (anywhere || (getOpacity() > 0 && isInside(touch)));
        if (claimed) {
            fireTouchCallback(TouchEvent::Enter);
        }
        return claimed;
    };
    listener.onEnded = [this, anywhere, outsideAction](const Touch& touch) {
        // The finger may have moved since the start, so its position is tested again. In Inside
        // mode a release outside fires no End; in Anywhere mode it fires End and then runs the
        // outside action.
        const bool inside = isInside(touch);
        if (anywhere || inside) {
            fireTouchCallback(TouchEvent::End);
        }
        if (anywhere && !inside) {
            runAction(controlAction(outsideAction));
        }
    };
}

bool UITouchBox::isInside(const Touch& touch) const {
    return getTouchRect().contains(convertToNodeSpace(touch.location));
}

} // namespace varnCore
