/*
 * Wraps a button and lays a cool-down animation, a count and an overlay on it. Each frame it lets
 * the source fill wanted_, compares that with shown_, and changes the nodes only where the two
 * differ. Size, visibility, touch settings and touch callbacks are passed on to the inner button.
 */
#include "varnCore/component/ui/controllers/UISkillButton.h"

#include "engine/Services.h"
#include "engine/scene/Scheduler.h"
#include "engine/text/Label.h"

namespace varnCore {

using namespace engine;

namespace {

/// Those before are the inner button's.
enum class Property { CountFont = 9, CountColor = 11, SkillValue };

constexpr int kOverButtonZ = 1;

} // namespace

// The button has to exist before initWith, which configures it, and before one of the forwarding
// setters runs.
UISkillButton::UISkillButton(const std::string& formName, const std::string& elementName,
                             const UISourceControlData& control)
    : button_(UIButton::create()) {
    initWith(ElementData(formName, elementName, control));
}

void UISkillButton::initWith(const ElementData& data) {
    // This element stands at the centre of its rectangle whatever its anchor type, so the button must too.
    button_->initWith(data, false);
    button_->setAnchorType(UIAnchorType::Centre);
    button_->settleAt({0, 0});
    addChild(button_);

    coolDown_ = data.createPlayer(ElementData::Slot::Second, ElementData::Loops::WithSequence);
    addHiddenOverButton(coolDown_);

    const Color countColor = data.getColor(Property::CountColor);
    countLabel_ = engine::create<Label>(FontSpec::bitmap(data.getString(Property::CountFont)));
    countLabel_->setColor(countColor);
    countLabel_->setOpacity(countColor.a);
    addHiddenOverButton(countLabel_);

    skillValue_ = data.getInt(Property::SkillValue);
    initLayout(data);
    initAnchorAndActions(data);
    scheduleUpdate();
}

void UISkillButton::addHiddenOverButton(Node* node) {
    if (node != nullptr) {
        node->setVisible(false);
        button_->addChild(node, kOverButtonZ);
    }
}

void UISkillButton::update(float /*dt*/) {
    // wanted_ is kept between frames, so a source that sets only some of the fields leaves the
    // others at their last values.
    if (stateSource_) {
        stateSource_(this, wanted_, skillValue_);
    }
    if (wanted_.overlay.classIndex >= 0 && wanted_.overlay.actionId >= 0 &&
        wanted_.overlay != shown_.overlay) {
        shown_.overlay = wanted_.overlay;
        showOverlay();
    }
    // The exchange stores the new value and yields the old one, so the body runs only on a change.
    // The animation starts hidden and shown_.ready starts true, which keeps the two in step from
    // the first frame.
    if (std::exchange(shown_.ready, wanted_.ready) != wanted_.ready && coolDown_ != nullptr) {
        coolDown_->setVisible(!shown_.ready);
    }
    // A count that falls from 3 to 0 sets the text to 0 and hides the label; a negative count
    // hides it as well.
    if (std::exchange(shown_.count, wanted_.count) != wanted_.count) {
        countLabel_->setString(std::to_string(shown_.count));
        countLabel_->setVisible(shown_.count > 0);
    }
}

void UISkillButton::showOverlay() {
    // The player is created once, so a later id changes shown_.overlay but not the picture. The
    // member holds on to the player until the posted task has added it to the button.
    if (overlay_ == nullptr) {
        overlay_ = AniPlayer::create(shown_.overlay);
        scheduler().postFor(this, [this] { button_->addChild(overlay_); });
    }
}

void UISkillButton::setContentSize(Size size) {
    UIBase::setContentSize(size);
    button_->setContentSize(size);
}

void UISkillButton::setVisible(bool visible) {
    UIBase::setVisible(visible);
    button_->setVisible(visible);
}

void UISkillButton::setTouchEnterCallback(ElementCallback callback) {
    button_->setTouchEnterCallback(std::move(callback));
}

void UISkillButton::setTouchingCallback(ElementCallback callback) {
    button_->setTouchingCallback(std::move(callback));
}

void UISkillButton::setTouchEndCallback(ElementCallback callback) {
    button_->setTouchEndCallback(std::move(callback));
}

void UISkillButton::setTouchDoubleCallback(ElementCallback callback) {
    button_->setTouchDoubleCallback(std::move(callback));
}

void UISkillButton::setTouchCancelCallback(ElementCallback callback) {
    button_->setTouchCancelCallback(std::move(callback));
}

} // namespace varnCore
