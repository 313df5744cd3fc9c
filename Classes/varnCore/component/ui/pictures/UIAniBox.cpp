/*
 * Builds an animated box from its screen data and controls how its animation plays. Every player,
 * whether from the element's block values or from a later setAnimationID(), enters through
 * adoptPlayer(), which adds it as a child and centres it. Box controls can also have a backdrop,
 * touch handling and a second animation that follows the first. The reference to the player is
 * weak, so uses of it check for null.
 */
#include "varnCore/component/ui/pictures/UIAniBox.h"

#include "engine/Services.h"
#include "engine/scene/Scheduler.h"
#include "varnCore/component/animation/BaseAniPlayer.h"
#include "varnCore/component/editorData/SceneCommonDataManager.h"
#include "varnCore/component/ui/UIManager.h"
#include "varnCore/component/ui/text/MultiLanguageManager.h"

namespace varnCore {

using namespace engine;

namespace {

using Block = ScreenData::FormDataType;

// Starts at 3 because the first three positions are shared with derived widgets.
enum class Property { Backdrop = 3, TouchMode, OutsideAction, Playback, FullScreenBackdrop, LocalisedImages };

constexpr float kPercent = 100;

std::string localisedImage(const std::string& image) {
    return MultiLanguageManager::getInstance()->getCurrentLanguageFontPath(image);
}

} // namespace

UIAniBox::UIAniBox(const std::string& formName, const std::string& elementName,
                   const UISourceControlData& control) {
    initWith({formName, elementName, control}, true);
}

void UIAniBox::initWith(const ElementData& data, bool isBoxControl) {
    // The layout and the scale must be set before adoptPlayer(), which places the player by both.
    // A ScaleX of 150 becomes 1.5.
    initLayout(data);
    playerScale_ = Vec2(data.getBlock(Block::ScaleX), data.getBlock(Block::ScaleY)) / kPercent;
    adoptPlayer(data.createPlayer(ElementData::Slot::First, ElementData::Loops::WithoutSequence));
    if (isBoxControl) {
        initBoxProperties(data);
    }
    initAnchorAndActions(data);
}

void UIAniBox::initBoxProperties(const ElementData& data) {
    if (player_ != nullptr) {
        if (data.isOn(Property::LocalisedImages)) {
            player_->setCheckI18nFunc(localisedImage);
        }
        startPlayback(static_cast<Playback>(data.getInt(Property::Playback)),
                      data.getAnimation(ElementData::Slot::Second));
    }
    // has() is asked first because a lacking property would read as 0, which means off; here a
    // control without it gets the full-screen backdrop.
    addBackdrop(data.getColor(Property::Backdrop),
                !data.has(Property::FullScreenBackdrop) || data.isOn(Property::FullScreenBackdrop));
    catchTouches(static_cast<TouchMode>(data.getInt(Property::TouchMode)),
                 data.getInt(Property::OutsideAction));
}

void UIAniBox::adoptPlayer(AniPlayer* player) {
    if (player != nullptr) {
        player_ = player;
        player->getPlayer()->pauseWhenParentHidden = true;
        addChild(player);
        placePlayer();
    }
}

void UIAniBox::placePlayer() {
    if (player_ != nullptr) {
        player_->setScale(playerScale_);
        player_->setPosition(getContentCentre());
    }
}

void UIAniBox::startPlayback(Playback playback, ElementData::Animation second) {
    // A value outside 0 to 3 leaves the player as createPlayer() set it. A value in range
    // overrides that: with sequence 5 and playback 0, the box loops sequence 5 instead of standing
    // still.
    if (playback < Playback::Loop || playback > Playback::ThenSecondOnce) {
        return;
    }
    player_->getPlayer()->setPlayState(playback == Playback::Loop ? AniPlayState::Loop : AniPlayState::Once,
                                       true);
    if (playback == Playback::Loop || playback == Playback::Once) {
        return;
    }
    const AniPlayState state = playback == Playback::ThenLoopSecond ? AniPlayState::Loop : AniPlayState::Once;
    // The box is held weakly and checked again in the posted call, since it or its player may be
    // gone by the time that runs.
    player_->setPlayOverFunction([box = Weak(this), second, state](void*) {
        // The player is in the middle of its own step.
        scheduler().post([box, second, state] {
            if (box != nullptr && box->player_ != nullptr) {
                // Cleared first, or the end of a second animation played once would start it over
                // again. Doing this in the posted call also avoids destroying the callback while
                // it is running.
                box->player_->setPlayOverFunction(nullptr);
                // A second animation without a sequence (-1) plays sequence 0. If its action is
                // negative, setAnimationID() ignores the call and the first animation stays.
                box->setAnimationID(UIManager::getInstance()->getAniFileNameByUIAniID(second.id),
                                    second.action, std::max(second.sequence, 0), true, state);
            }
        });
    });
}

void UIAniBox::setVisible(bool visible) {
    UIBase::setVisible(visible);
    // This happens at every call with true, even if the box was already visible.
    if (visible && player_ != nullptr && player_->getPlayer() != nullptr) {
        player_->getPlayer()->reset();
    }
}

void UIAniBox::setAnchorType(UIAnchorType type) {
    placeAtAnchor(type);
    placePlayer();
    placeBackdrop();
}

AnimationID UIAniBox::identityOf(const std::string& name, int action) {
    const int actorClass = SceneCommonDataManager::getInstance()->getClassIDByName(name);
    return {actorClass, action, 0, true, AniPlayState::Loop, AniPlayType::Forward};
}

// A negative class or action changes nothing. An existing player is reused, so a pointer from
// getAniPlayer() still refers to the player on show; otherwise a new one is adopted.
void UIAniBox::setAnimationID(const AnimationID& id) {
    if (id.classIndex < 0 || id.actionId < 0) {
        return;
    }
    if (player_ != nullptr) {
        player_->resetAnimation(id);
    } else {
        adoptPlayer(AniPlayer::create(id));
    }
}

void UIAniBox::setAnimationID(const std::string& name, int action, int sequence, bool selfUpdate,
                              AniPlayState state) {
    setAnimationID(
        {identityOf(name, action).classIndex, action, sequence, selfUpdate, state, AniPlayType::Forward});
}

} // namespace varnCore
