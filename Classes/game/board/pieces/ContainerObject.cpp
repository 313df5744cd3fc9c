/*
 * Builds a piece from its object code and carries out what a hit does to it. The code selects an
 * info record, which supplies the life, the kinds of hit that count, the view and the sound. A hit
 * runs through changeLife(), which takes one life and then either lets the piece survive in a
 * changed state or makes it crumble and leave its parent. Animations are looked up from the
 * current code, so the order of changing the code and starting an animation matters throughout.
 */
#include "game/board/pieces/ContainerObject.h"

#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/board/Effects.h"
#include "varnCore/component/animation/AniPlayer.h"
#include "varnCore/component/core/Tools.h"

#include <algorithm>
#include <utility>

namespace varn {

using namespace engine;
using namespace varnCore;

namespace {

constexpr int kMotionTag = 1;
constexpr int kShakeTag = 2;
constexpr const char* kSparkleName = "openPlist";

// Inside the piece.
constexpr int kGlowZ = 1;
constexpr int kSparkleZ = 2;
constexpr int kViewZ = 5;

// On the board.
constexpr int kFogZ = 14;
constexpr int kSplinteringZ = 20;
constexpr int kDebrisZ = 100;
constexpr int kSpillZ = 200;

constexpr float kCandyFadeTime = 0.1F;

std::string objectNameOf(int code) {
    // Big boxes are named apart because survive() appends the remaining life to the name: with 4
    // lives left the plain one plays "shixiao4".
    if (kindOf(code) != ObjectKind::BigBox) {
        return std::string(restAnimationOf(code));
    }
    return code == codes::kBigBox ? "shixiao" : std::string(colourName(colourOf(code))) + "_";
}

ActionPtr randomWiggle() {
    // The swing is -30, 0 or 30 degrees. The three turns add up to zero (30 - 60 + 30), so the
    // view ends at the angle it started from.
    const float swing = 30.0F * static_cast<float>(Tools::randomBelow(3) - 1);
    return act::sequence(act::rotateBy(0.05F, swing), act::rotateBy(0.1F, -2 * swing),
                         act::rotateBy(0.05F, swing));
}

} // namespace

ContainerObject::ContainerObject(int code) {
    setCascadeOpacityEnabled(true);
    setObjectType(code);
    setProperty(lifeOf(code), info_->hurtBy != HurtBy::Nothing, info_->hurtBy == HurtBy::BlastsAndGroups);
    addSkeletonView();
}

void ContainerObject::setObjectType(int code) {
    // Code, info and name have to change together, since later lookups mix them. Life and the two
    // clear flags stay as they are, so a piece that changes its code midway keeps its remaining
    // life.
    objectType_ = code;
    info_ = &infoOf(code);
    objectName_ = objectNameOf(code);
}

void ContainerObject::setProperty(int life, bool canClear, bool canClickClear) {
    setLife(life);
    isCanClear_ = canClear;
    isCanClickClear_ = canClickClear;
}

void ContainerObject::addSkeletonView() {
    const ObjectView& view = info_->view;
    if (!view.skeleton) {
        return;
    }
    objectSpine_ = makeSkeleton(*view.skeleton);
    objectSpine_->setScale(view.scale);
    objectSpine_->setPosition(view.offset);
    addChild(objectSpine_, info_->pieceClass == PieceClass::Prop ? kViewZ : 0);
    playRest();
}

void ContainerObject::setObjectAni(AniPlayer* view) {
    objectAni_ = view;
    addChild(view, kViewZ);
}

void ContainerObject::runMotion(ActionPtr motion) {
    // The tag limits this to the previous motion; shakes and a crumbling candy's removal run on.
    stopActionsByTag(kMotionTag);
    // The motion that is cut short may have been fading the piece in.
    setVisible(true);
    setOpacity(kOpaque);
    runAction(std::move(motion), kMotionTag);
}

bool ContainerObject::isMoving() const {
    return hasAction(kMotionTag);
}

// Hits

bool ContainerObject::changeLife(int colour) {
    // Only a piece that groups can hurt and whose codes run by colour compares colours. For others
    // the argument has no effect.
    const bool isChoosy = info_->hurtBy == HurtBy::BlastsAndGroups && info_->run == CodeRun::Colours;
    if (isChoosy && colour != colourOf(objectType_)) {
        return false;
    }
    changeLife();
    // True means that the colour was accepted, even if no life was left to take.
    return true;
}

void ContainerObject::changeLife() {
    // A broken piece may stay on the board until its animation ends. This keeps further hits from
    // crumbling it a second time.
    if (life_ <= 0) {
        return;
    }
    setLife(life_ - 1);
    if (!info_->sound.empty()) {
        playEffect(info_->sound);
    }
    if (life_ > 0) {
        survive();
    } else {
        crumble();
    }
}

void ContainerObject::survive() {
    switch (getKind()) {
    case ObjectKind::BigBox:
        spillBigBox();
        objectSpine_->setAnimation(0, objectName_ + std::to_string(life_), false);
        break;
    case ObjectKind::Shell:
        wasHitThisTurn = true;
        // The code changes before the animation starts, because playThenRest() takes the rest
        // animation from the current code.
        setObjectType(codes::kOpenShell);
        playThenRest("beike1");
        break;
    case ObjectKind::WoodenBox:
        loseStage();
        setLocalZOrder(kSplinteringZ);
        // life_ is read when the animation ends, not now: another hit may have broken the box by
        // then, and a breaking box must stay in front at 20.
        whenDone(*objectSpine_, [this] { setLocalZOrder(life_ > 0 ? pieceZ(coord_.y) : kSplinteringZ); });
        break;
    default: loseStage();
    }
}

void ContainerObject::loseStage() {
    // Taken before the code changes, since the name then becomes that of the next stage. The piece
    // thus plays the reaction of the stage it loses and comes to rest in the one below, whose code
    // is one lower.
    const std::string reaction = getReactionName();
    setObjectType(objectType_ - 1);
    playThenRest(reaction);
}

void ContainerObject::crumble() {
    Node* board = getParent();
    // The effects are added to the parent so that they can outlast the piece. Without a parent the
    // piece stays at zero life and nothing plays.
    if (board == nullptr) {
        return;
    }
    // Cases that return remove the piece later, when an animation or delay has ended. Those that
    // break reach removeFromParent() at once, their effect living on the board.
    switch (getKind()) {
    case ObjectKind::Candy:
    case ObjectKind::GemCandy:
        playOnce(*board, Skeleton::CandyFog, "animation", getPosition(), kFogZ);
        // Runs without a tag, so a later runMotion() cannot cancel the removal.
        runAction(act::sequence(act::delay(kCandyFadeTime), act::removeSelf()));
        return;
    case ObjectKind::Ice: return playThenLeave("bingkuai2");
    case ObjectKind::Hedgehog: return playThenLeave("ciwei1");
    case ObjectKind::Shell: setLocalZOrder(kDebrisZ); return playThenLeave("beike3");
    case ObjectKind::BigBox: spillBigBox(); return playThenLeave("shixiao");
    case ObjectKind::WoodenBox: setLocalZOrder(kSplinteringZ); return playThenLeave(getReactionName());
    case ObjectKind::SodaBottle:
        addParticles(*board, "guanzi", getPosition() + Vec2{0, 30}, kFlightZ);
        return playThenLeave(getReactionName());
    case ObjectKind::ColouredBox:
    case ObjectKind::GreyBox:
    case ObjectKind::Web:
    case ObjectKind::Jar:
    case ObjectKind::Seed: return playThenLeave(getReactionName());
    case ObjectKind::Insect:
        // Turns the splash by a random multiple of ten degrees, from 0 to -100.
        playOnce(*board, Skeleton::Pieces, "piaochong_2", getPosition(), kDebrisZ)
            ->setRotation(-10.0F * static_cast<float>(Tools::randomBelow(11)));
        break;
    case ObjectKind::Stone: addParticles(*board, "fangshi", getPosition(), kDebrisZ); break;
    case ObjectKind::Bubble: addParticles(*board, "bubble", getPosition(), kDebrisZ); break;
    default: break;
    }
    removeFromParent();
}

void ContainerObject::playThenLeave(std::string_view animation) {
    // Needs a skeleton view, so only kinds that have one may come here.
    objectSpine_->setAnimation(0, animation, false);
    whenDone(*objectSpine_, [this] { removeFromParent(); });
}

void ContainerObject::spillBigBox() {
    // Reads the current code, which a big box keeps through all its hits.
    const std::string effect = objectType_ == codes::kBigBox
                                   ? "10xiaoguanzi"
                                   : "5xiaoguanzi" + std::string(colourName(colourOf(objectType_)));
    if (Node* board = getParent()) {
        addParticles(*board, effect, getPosition() + info_->view.offset, kSpillZ);
    }
}

// Looks

std::string ContainerObject::getReactionName() const {
    // Drops the last character, the mark that sets a rest animation's name apart from its
    // reaction.
    return objectName_.substr(0, objectName_.size() - 1);
}

void ContainerObject::playRest() {
    objectSpine_->setAnimation(0, restAnimationOf(objectType_), info_->view.loops);
}

void ContainerObject::playThenRest(std::string_view animation) {
    playThen(*objectSpine_, animation, restAnimationOf(objectType_), info_->view.loops);
}

void ContainerObject::playReaction() {
    playThenRest(getReactionName());
}

void ContainerObject::jiggleMode(Jiggle mode) {
    // The skeleton is preferred, then the frame animation, then the whole piece. Turning only the
    // view leaves the node and its other children upright.
    Node* view = isSpine() ? static_cast<Node*>(objectSpine_) : objectAni_;
    view = view != nullptr ? view : this;
    if (mode == Jiggle::ThreeWiggles) {
        // Drawn one by one, since compilers differ on the order of arguments and a seed must replay.
        std::vector<ActionPtr> wiggles(3);
        std::ranges::generate(wiggles, randomWiggle);
        view->runAction(act::sequence(std::move(wiggles)));
        return;
    }
    // A shake that interrupts another starts again from angle 0. The flag is cleared by the last
    // step of the sequence, after 0.03 + 0.06 + 0.03 = 0.12 seconds.
    if (std::exchange(isJiggling_, true)) {
        view->stopActionsByTag(kShakeTag);
        view->setRotation(0);
    }
    view->runAction(act::sequence(act::rotateTo(0.03F, 20), act::rotateTo(0.06F, -20),
                                  act::rotateTo(0.03F, 0), act::call([this] { isJiggling_ = false; })),
                    kShakeTag);
}

void ContainerObject::openLight() {
    addChild(engine::create<Sprite>("src/baise.png"), kGlowZ);
}

void ContainerObject::openPlist() {
    // The name is how closePlist() finds the particles again.
    addParticles(*this, "createProp", {0, 0}, kSparkleZ, 0.5F)->setName(kSparkleName);
}

void ContainerObject::closePlist() {
    removeChildByName(kSparkleName);
}

} // namespace varn
