/*
 * Plays frame animations by counting ticks, which come from visit() or from update() depending on
 * id_.selfUpdate, never from both. A tick first rebuilds what is shown if changed_ is set, then
 * advances the count and moves to another sequence or signals the end. Setters mostly leave marks
 * for the next tick: changed_ asks for the sequence to be read again, and an empty shownFrame_
 * forces the sprites to be dressed again even if the frame number stays the same.
 */
#include "varnCore/component/animation/ClipAniPlayer.h"

#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LineNode.h"
#include "engine/scene/Scheduler.h"
#include "varnCore/component/animation/SpriteEx.h"
#include "varnCore/component/core/GlobleConfig.h"
#include "varnCore/component/core/SoundManager.h"
#include "varnCore/component/editorData/EditorDataManager.h"
#include "varnCore/component/editorData/SceneCommonDataManager.h"

#include <algorithm>

namespace varnCore {
namespace {

using namespace engine;

constexpr float kOutlineWidth = 2;
constexpr int kOutlineZ = 1000;
constexpr Color kCollisionColor{0, 255, 0};
constexpr Color kAttackColor{255, 0, 0};

ClipAniPlayer* createOn(std::shared_ptr<const AnimationData> data, const AnimationID& id) {
    // Refusing null data here lets the player's methods use data_ without checking it.
    return data ? engine::create<ClipAniPlayer>(std::move(data), id) : nullptr;
}

} // namespace

ClipAniPlayer* ClipAniPlayer::create(const std::string& name, int action, int sequence, bool selfUpdate,
                                     AniPlayState state, AniPlayType type) {
    const int classIndex = SceneCommonDataManager::getInstance()->getClassIDByName(name);
    return createOn(EditorDataManager::getInstance()->getAnimationDataBy(name),
                    {classIndex, action, sequence, selfUpdate, state, type});
}

ClipAniPlayer* ClipAniPlayer::create(int classIndex, int action, int sequence, bool selfUpdate,
                                     AniPlayState state, AniPlayType type) {
    return createOn(EditorDataManager::getInstance()->getAnimationDataBy(classIndex),
                    {classIndex, action, sequence, selfUpdate, state, type});
}

ClipAniPlayer::ClipAniPlayer(std::shared_ptr<const AnimationData> data, const AnimationID& id)
    : BaseAniPlayer(id), data_(std::move(data)) {
    // Virtual dispatch stops at this class during construction anyway; the qualified name makes
    // that plain.
    ClipAniPlayer::autoSetSequenceID();
}

BaseAniPlayer* ClipAniPlayer::clone(bool /*deep*/) const {
    ClipAniPlayer* copy = createOn(data_, id_);
    // The constructor has just rewound the copy, so the current sequence must be put back.
    copy->setSequenceID(id_.sequenceId);
    copy->setFlippedX(flippedX_);
    copy->setRotation(getRotation());
    copy->setScale(getScale());
    copy->suits_ = suits_;
    return copy;
}

void ClipAniPlayer::resetAnimation(const AnimationID& id) {
    const auto data = EditorDataManager::getInstance()->getAnimationDataBy(id.classIndex);
    // With the same data the restart can happen at once, and an older pending reset is dropped so
    // that it cannot override this one. When no data is found, the current animation simply goes
    // on.
    if (data == data_) {
        pendingReset_.reset();
        start(id);
    } else if (data) {
        pendingReset_ = id;
        // Several requests before the next pass share one pendingReset_, so the last one wins: the
        // first task to run takes it and the others find nothing.
        scheduler().postFor(this, [this] { applyPendingReset(); });
    }
}

void ClipAniPlayer::applyPendingReset() {
    if (const std::optional<AnimationID> id = std::exchange(pendingReset_, std::nullopt)) {
        data_ = EditorDataManager::getInstance()->getAnimationDataBy(id->classIndex);
        id_.classIndex = id->classIndex;
        start(*id);
        // Frame numbers mean nothing across files. If old and new both used frame 4, rebuild()
        // would take the old sprites for current; -1 prevents that match.
        showFrame(-1);
    }
}

// State and direction are set first, because setActionID() rewinds and the direction decides which
// end it rewinds to. The id's sequence and self-update flag are not taken over.
void ClipAniPlayer::start(const AnimationID& id) {
    id_.playState = id.playState;
    id_.playType = id.playType;
    setActionID(id.actionId, true);
}

void ClipAniPlayer::setPlayState(AniPlayState state, bool reset) {
    id_.playState = state;
    markChanged(reset);
}

void ClipAniPlayer::setPlayType(AniPlayType type, bool reset) {
    id_.playType = type;
    markChanged(reset);
}

void ClipAniPlayer::setActionID(int id, bool force) {
    if (force || id != id_.actionId) {
        id_.actionId = id;
        markChanged(true);
    }
}

void ClipAniPlayer::setSequenceID(int sequence) {
    id_.sequenceId = sequence;
    elapsed_ = 0;
    markChanged(false);
}

void ClipAniPlayer::autoSetSequenceID() {
    // Backward with 5 sequences starts at 4; an action with none gives max(-1, 0) = 0.
    const int last = std::max(data_->getSequenceCount(id_.actionId) - 1, 0);
    id_.sequenceId = id_.playType == AniPlayType::Backward ? last : 0;
    elapsed_ = 0;
    changed_ = true;
}

// Clearing playOverFired_ lets an action that has already ended signal its end again.
void ClipAniPlayer::markChanged(bool rewind) {
    if (rewind) {
        autoSetSequenceID();
    }
    changed_ = true;
    playOverFired_ = false;
}

int ClipAniPlayer::getSuitChangeID(int image) const {
    // The -1 for "no suit" matches setSuitChange(), where a negative alternative removes the
    // entry.
    return valueOr(suits_, image, -1);
}

void ClipAniPlayer::setSuitChange(int image, int alternative) {
    if (alternative < 0) {
        suits_.erase(image);
    } else {
        suits_[image] = alternative;
    }
    // Leaves changed_ alone, so the current sequence is not read again just for this; the next
    // rebuild() redresses the sprites.
    shownFrame_.reset();
}

void ClipAniPlayer::clearSuitChangeData() {
    suits_.clear();
    shownFrame_.reset();
}

void ClipAniPlayer::setCustomBlendFunc(BlendFunc blend) {
    customBlend_ = blend;
    shownFrame_.reset();
}

void ClipAniPlayer::setFlippedX(bool flipped) {
    if (std::exchange(flippedX_, flipped) != flipped) {
        shownFrame_.reset();
        // Unlike a suit, a flip also sets changed_ and so shows on the next tick.
        changed_ = true;
    }
}

void ClipAniPlayer::setShowColAtkBoxRect(bool show) {
    // The two outlines are made and dropped together; tick() tests only the first before
    // drawBoxes() uses both.
    for (Ref<LineNode>* outline : {&collisionOutline_, &attackOutline_}) {
        removeChild(*outline);
        *outline = show ? engine::create<LineNode>(kOutlineWidth) : nullptr;
        addChild(*outline, kOutlineZ);
    }
}

// Both boxes come in the data's own coordinates, unaffected by the flip.
Rect ClipAniPlayer::getAttackBox() const {
    return data_->getAttackBox(id_.actionId, id_.sequenceId);
}

Rect ClipAniPlayer::getCollisionBox() const {
    return data_->getCollisionBox(id_.actionId, id_.sequenceId);
}

const AnimationData::Sequence& ClipAniPlayer::currentSequence() const {
    return data_->getSequence(id_.actionId, id_.sequenceId);
}

void ClipAniPlayer::update(float /*dt*/) {
    if (!id_.selfUpdate && !isPausedByParent()) {
        tick();
    }
}

void ClipAniPlayer::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (id_.selfUpdate) {
        tick();
    }
    // Slots only draw, so a frame that nobody sees can leave them out.
    const bool hasGuests = getChildren().size() > slots_.size();
    // Guests are children other than slots, such as the outlines: 4 children with 3 slots means
    // one guest. They are visited even when nothing is drawn, because a nested player with
    // self-update ticks only in visit().
    if (renderer.isDrawing() || hasGuests) {
        Node::visit(renderer, parentToWorld);
    }
}

// Rebuilding comes before advancing, so that the count is compared with the duration of the
// current sequence and not of the previous one.
void ClipAniPlayer::tick() {
    if (changed_) {
        rebuild();
    }
    advance();
    if (collisionOutline_ != nullptr) {
        drawBoxes();
    }
}

void ClipAniPlayer::advance() {
    if (id_.playState != AniPlayState::Stop) {
        const float ticks = static_cast<float>(extraDuration_) + static_cast<float>(duration_);
        // With a time unit of 2 and a duration of 3, the sixth tick is the one that steps. Extra
        // ticks are in the same unit and are used up once.
        if (++elapsed_ < GlobleConfig::getInstance()->frameTimeUnit * ticks) {
            return;
        }
        extraDuration_ = 0;
        elapsed_ = 0;
        // A finished Once action stays on its final sequence and keeps timing out there; the flag
        // keeps it from signalling each time.
        if (stepSequence() || playOverFired_) {
            return;
        }
    }
    // Set before the call, since a callback that restarts the action clears the flag, and setting
    // it afterwards would undo that.
    playOverFired_ = true;
    firePlayOver(nullptr);
}

// False at the end of an action that is played once.
bool ClipAniPlayer::stepSequence() {
    // A count of at least 1 keeps the modulo below from dividing by zero, and the clamp brings a
    // sequence set out of range back in.
    const int count = std::max(getSequenceCount(), 1);
    const int current = std::clamp(id_.sequenceId, 0, count - 1);
    const int next = current + (id_.playType == AniPlayType::Backward ? -1 : 1);
    if (id_.playState == AniPlayState::Once && (next < 0 || next >= count)) {
        return false;
    }
    // Adding count keeps the backward step from going negative: of 3 sequences, 0 goes to (-1 + 3)
    // % 3 = 2, while forward 2 goes to 6 % 3 = 0.
    id_.sequenceId = (next + count) % count;
    changed_ = true;
    return true;
}

void ClipAniPlayer::rebuild() {
    changed_ = false;
    if (id_.actionId < 0 || id_.actionId >= getActionCount()) {
        reportMissing("action", data_->getName() + " " + std::to_string(id_.actionId));
    }
    const AnimationData::Sequence& sequence = currentSequence();
    duration_ = sequence.duration;
    if (sequence.sound >= 0) {
        SoundManager::getInstance()->playSound(sequence.sound);
    }
    // Successive sequences often share a frame and then need no new sprites. With a hook they are
    // dressed every time, as its answer may have changed.
    if (shownFrame_ != sequence.frame || imageNameHook_) {
        showFrame(sequence.frame);
    }
}

// Slots are made as frames need them: a still icon does not pay for the busiest frame of its file.
void ClipAniPlayer::showFrame(int frame) {
    shownFrame_ = frame;
    const auto modules = data_->getFrameModules(frame);
    while (slots_.size() < modules.size()) {
        slots_.push_back(makeRef<SpriteEx>());
        // The slot's index is its z-order, so later modules are drawn over earlier ones.
        addChild(slots_.back(), static_cast<int>(slots_.size()) - 1);
    }
    for (std::size_t index = 0; index < slots_.size(); ++index) {
        SpriteEx& slot = *slots_[index];
        // Surplus slots are hidden, not removed, ready for a busier frame.
        slot.setVisible(index < modules.size());
        if (slot.isVisible()) {
            dressSlot(slot, data_->getModule(modules[index].module).image);
            slot.pose(*data_, modules[index], flippedX_);
        }
    }
}

void ClipAniPlayer::dressSlot(SpriteEx& slot, int image) const {
    const auto wear = [&](const std::string& path) {
        slot.setTexture(textures().load(path));
        const bool additive = SceneCommonDataManager::getInstance()->isImageNeedBlendAdditive(path);
        // An image listed as additive stays so even when a custom blend function is set.
        slot.setBlendFunc(additive ? kBlendAdditive : customBlend_.value_or(kBlendPremultiplied));
    };
    const AnimationData::Image& source = data_->getImage(image);
    // A suit comes before the hook, which is not asked about the suit's path.
    if (const std::string* suit = findItem(source.suitPaths, getSuitChangeID(image))) {
        wear(*suit);
    } else if (imageNameHook_) {
        wear(imageNameHook_(source.path));
    } else {
        wear(source.path);
    }
}

void ClipAniPlayer::drawBoxes() {
    const auto outline = [this](LineNode& lines, const Rect& box, Color color) {
        lines.clear();
        // Turns the box's downward y into the node's upward one: y 10 with height 20 spans -30 to
        // -10. A flip mirrors about x = 0, so x 5 with width 10 starts at -15.
        lines.addRect({flippedX_ ? -box.maxX() : box.x, -box.maxY(), box.width, box.height}, color);
    };
    outline(*collisionOutline_, getCollisionBox(), kCollisionColor);
    outline(*attackOutline_, getAttackBox(), kAttackColor);
}

} // namespace varnCore
