/*
 * Shows a percentage as a straight or radial gauge, with an optional track behind it that follows
 * more slowly. setPercent() moves the main gauge at once and records where the track starts;
 * update() then brings the track to the new value over a fixed number of frames. An animation can
 * be drawn behind both gauges or in front of them.
 */
#include "varnCore/component/ui/pictures/UIProgressBar.h"

#include "engine/scene/RadialProgress.h"
#include "varnCore/component/animation/AniPlayer.h"
#include "varnCore/component/ui/data/ElementData.h"
#include "varnCore/component/ui/pictures/LoadingBarExtend.h"

#include <algorithm>

namespace varnCore {

using namespace engine;

namespace {

enum class Property {
    Image = 3,
    Percent,
    Color,
    Direction,
    BarX,
    BarY,
    Track,
    TrackImage,
    TrackColor,
    TrackFrames,
    AnimationBehind,
    Radial,
};

constexpr int kAnimationBehindZ = -2;
constexpr int kTrackZ = -1;
constexpr int kBarZ = 0;
constexpr int kAnimationInFrontZ = 1;
constexpr float kFull = 100;

} // namespace

UIProgressBar::UIProgressBar(const std::string& formName, const std::string& elementName,
                             const UISourceControlData& control) {
    initWith({formName, elementName, control});
}

void UIProgressBar::initWith(const ElementData& data) {
    initLayout(data);
    initAnchorAndActions(data);
    addChild(data.createPlayer(ElementData::Slot::First, ElementData::Loops::WithSequence),
             data.isOn(Property::AnimationBehind) ? kAnimationBehindZ : kAnimationInFrontZ);
    main_ = addGauge(data, Property::Image, Property::Color, kBarZ);
    if (data.isOn(Property::Track)) {
        track_ = addGauge(data, Property::TrackImage, Property::TrackColor, kTrackZ);
        // A track without a speed would never move at all.
        trackFrames_ = std::max(data.getInt(Property::TrackFrames), 1);
        scheduleUpdate();
    }
    setPercent(static_cast<float>(data.getInt(Property::Percent)), true);
}

UIProgressBar::Gauge UIProgressBar::addGauge(const ElementData& data, PropertyIndex image,
                                             PropertyIndex color, int z) {
    Gauge gauge;
    Node* node = nullptr;
    const int direction = data.getInt(Property::Direction);
    // Tests the main image even when building the track, so that both gauges take the same shape.
    // Exactly one of timer and bar is set.
    if (data.getInt(Property::Radial) != 0 && !data.getString(Property::Image).empty()) {
        node = gauge.timer = engine::create<RadialProgress>(data.getString(image));
        // A radial gauge knows only two directions, so 1, 2 and 3 all mean reversed.
        gauge.timer->setReversed(direction != 0);
    } else {
        node = gauge.bar = LoadingBarExtend::create(data.getString(image), 0.0F);
        gauge.bar->setDirection(direction);
    }
    node->setColor(data.getColor(color));
    // The alpha of the colour word is applied separately as opacity; a word of 0 makes the gauge
    // invisible.
    node->setOpacity(data.getColor(color).a);
    node->setPosition(Vec2(data.getInt(Property::BarX), data.getInt(Property::BarY)));
    addChild(node, z);
    return gauge;
}

void UIProgressBar::setPercent(float percent, bool immediate) {
    // An unchanged percent does not restart a track that is still moving.
    if (percent == percent_) {
        return;
    }
    percent_ = percent;
    main_.setPercent(percent);
    // Starting from the track's present position keeps it from jumping when a new value arrives
    // halfway. With immediate, start and target are equal, so the next update() puts the track
    // there.
    trackStart_ = immediate ? percent : track_.getPercent();
    trackFramesLeft_ = trackFrames_;
}

void UIProgressBar::setPercent(float value, float max, bool immediate) {
    // A value of 30 with a max of 120 gives 25; a max of 0 gives 0 instead of dividing by it.
    setPercent(max != 0 ? value * kFull / max : 0, immediate);
}

void UIProgressBar::update(float /*dt*/) {
    if (trackFramesLeft_ > 0) {
        --trackFramesLeft_;
        // Counts frames, not time. Going from 80 to 40 in 4 frames, left is 0.75, 0.5, 0.25 and 0,
        // so the track shows 70, 60, 50 and 40.
        const float left = static_cast<float>(trackFramesLeft_) / static_cast<float>(trackFrames_);
        track_.setPercent(percent_ + (trackStart_ - percent_) * left);
    }
}

float UIProgressBar::Gauge::getPercent() const {
    if (bar != nullptr) {
        return bar->getPercent();
    }
    // A gauge that was never built reads 0 and ignores setPercent(), so setPercent() of the bar
    // needs no check for a track.
    return timer != nullptr ? timer->getPercent() : 0;
}

void UIProgressBar::Gauge::setPercent(float percent) const {
    if (bar != nullptr) {
        bar->setPercent(percent);
    } else if (timer != nullptr) {
        timer->setPercent(percent);
    }
}

} // namespace varnCore
