/*
 * Answers typed questions about one screen element by turning them into look-ups in the ScreenData
 * that UIManager holds. Block values and the rectangle are found by form and element name. Control
 * properties take two steps: poolIndex() turns a property's position into an index, and the getter
 * reads the pool of its kind.
 */
#include "varnCore/component/ui/data/ElementData.h"

#include "varnCore/component/animation/AniPlayer.h"
#include "varnCore/component/core/Tools.h"
#include "varnCore/component/ui/UIManager.h"

namespace varnCore {

namespace {

using Block = ScreenData::FormDataType;

constexpr int kNoSequence = -1;

const ScreenData& screenData() {
    return *UIManager::getInstance();
}

} // namespace

int ElementData::getBlock(Block type) const {
    return screenData().getBlockDataByType(formName_, elementName_, type);
}

engine::Rect ElementData::getRect() const {
    return screenData().getBlockRect(formName_, elementName_);
}

ElementData::Animation ElementData::getAnimation(Slot slot) const {
    if (slot == Slot::First) {
        return {getBlock(Block::AnimationId), getBlock(Block::Action), getBlock(Block::Sequence)};
    }
    return {getBlock(Block::SecondAnimationId), getBlock(Block::SecondAction),
            getBlock(Block::SecondSequence)};
}

AniPlayer* ElementData::createPlayer(Animation animation, Loops loops) {
    if (animation.id < 0) {
        return nullptr;
    }
    // The state is Loop when both sides agree. With WithoutSequence, sequence -1 loops sequence 0,
    // while sequence 4 stands still at 4; WithSequence turns both cases round.
    const bool hasSequence = animation.sequence != kNoSequence;
    const AniPlayState state =
        hasSequence == (loops == Loops::WithSequence) ? AniPlayState::Loop : AniPlayState::Stop;
    return AniPlayer::create(screenData().getAniFileNameByUIAniID(animation.id), animation.action,
                             hasSequence ? animation.sequence : 0, true, state, AniPlayType::Forward);
}

// Older or shorter controls may list fewer properties, so the position is checked before it is
// used. The -1 is passed on to the pool, which has to answer it with a neutral value.
int ElementData::poolIndex(PropertyIndex property) const {
    return has(property) ? control_.valueIndices[property.value] : -1;
}

int ElementData::getInt(PropertyIndex property) const {
    return screenData().getControlIntDataByFindIndex(poolIndex(property));
}

std::uint32_t ElementData::getUInt(PropertyIndex property) const {
    return screenData().getControlUIntDataByFindIndex(poolIndex(property));
}

float ElementData::getFloat(PropertyIndex property) const {
    return screenData().getControlFloatDataByFindIndex(poolIndex(property));
}

std::string ElementData::getString(PropertyIndex property) const {
    return screenData().getControlStringDataByFindIndex(poolIndex(property));
}

std::vector<std::string> ElementData::getList(PropertyIndex property) const {
    std::vector<std::string> pieces;
    Tools::split(getString(property), "|", pieces);
    return pieces;
}

} // namespace varnCore
