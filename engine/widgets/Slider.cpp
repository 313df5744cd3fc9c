#include "engine/widgets/Slider.h"

#include "engine/input/Listener.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/LoadingBar.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kHeldKnobScale = 1.1F;
constexpr Color kDisabledKnobColor{160, 160, 160, 255};

} // namespace

Slider::Slider(const Images& images)
    : bar_(create<Sprite>(images.bar)), progress_(create<LoadingBar>(images.progress)),
      knob_(create<Sprite>(images.knob)) {
    const Size size = bar_->getContentSize().width > 0 ? bar_->getContentSize() : progress_->getContentSize();
    setContentSize(size);
    setAnchorPoint({0.5F, 0.5F});
    for (Node* part : std::initializer_list<Node*>{bar_, progress_, knob_}) {
        part->setPosition(size.centre());
        addChild(part);
    }
    setPercent(0);

    auto* listener = addListener<TouchListener>();
    listener->swallowsTouches = true;
    listener->onBegan = [this](const Touch& touch) { return grab(touch); };
    listener->onMoved = [this](const Touch& touch) { follow(touch); };
    listener->onEnded = listener->onCancelled = [this](const Touch&) { hold(std::nullopt); };
}

void Slider::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, maxPercent_);
    const float share = static_cast<float>(percent_) / static_cast<float>(std::max(maxPercent_, 1));
    progress_->setPercent(share * 100);
    knob_->setPositionX(share * getContentSize().width);
}

void Slider::setMaxPercent(int maximum) {
    maxPercent_ = std::max(maximum, 0);
    setPercent(percent_);
}

void Slider::setEnabled(bool enabled) {
    enabled_ = enabled;
    knob_->setColor(enabled ? kWhite : kDisabledKnobColor);
    if (!enabled) {
        hold(std::nullopt);
    }
}

void Slider::onExit() {
    hold(std::nullopt);
    Node::onExit();
}

bool Slider::grab(const Touch& touch) {
    const bool hit = containsWorldPoint(touch.location) || knob_->containsWorldPoint(touch.location);
    if (!hit || !enabled_ || finger_ || !isShown()) {
        return false;
    }
    // Not even a scroll view around the slider may have this finger.
    touch.stopPropagation();
    hold(touch.id);
    follow(touch);
    return true;
}

void Slider::hold(std::optional<int> finger) {
    finger_ = finger;
    knob_->setScale(finger ? kHeldKnobScale : 1);
}

void Slider::follow(const Touch& touch) {
    if (finger_ != touch.id) {
        return;
    }
    const double share = convertToNodeSpace(touch.location).x / std::max(getContentSize().width, 1.0F);
    const int before = percent_;
    setPercent(static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * maxPercent_)));
    if (const auto onChange = onChange_; onChange && percent_ != before) {
        onChange(percent_);
    }
}

} // namespace engine
