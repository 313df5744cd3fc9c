/*
 * Shows a candy as one frame of a shared animation, the frame being a base plus the colour. frame_
 * holds the lasting frame, and setFrame() changes it together with the view. A blink only borrows
 * the view and later restores whatever frame_ holds by then.
 */
#include "game/board/pieces/CandyObject.h"

#include "engine/actions/Actions.h"
#include "game/board/PieceList.h"
#include "game/board/pieces/AppendObject.h"
#include "varnCore/component/animation/AniPlayer.h"

namespace varn {

using namespace engine;
using namespace varnCore;

namespace {

// Actions of "basicCandy", each the first of a run of six colours.
constexpr int kGemFrames = 6;
constexpr int kBlinkFrames = 36;
constexpr float kBlinkTime = 1.1F;

constexpr int kCounterTag = 0;
constexpr int kCounterZ = 10;

} // namespace

CandyObject::CandyObject(int code)
    : CreateT(code), colour_(colourOf(code)),
      frame_(getKind() == ObjectKind::GemCandy ? kGemFrames + colour_ : colour_) {
    setObjectAni(AniPlayer::create("basicCandy", frame_));
}

void CandyObject::changeImage(int offset) {
    if (getKind() == ObjectKind::Candy) {
        setFrame(offset + colour_);
    }
}

void CandyObject::changeImageOpacity(int opacity) {
    if (AniPlayer* view = getObjectAni()) {
        view->setOpacity(static_cast<std::uint8_t>(opacity));
    }
}

void CandyObject::changeColor(const std::vector<int>& colours) {
    if (colours.empty()) {
        return;
    }
    // Colour, object code and frame change together, so getKind() and the picture agree
    // afterwards. Drawing colour 2 gives frame 6 + 2 = 8.
    colour_ = drawFrom(colours);
    setObjectType(codes::kGemCandy + colour_);
    setFrame(kGemFrames + colour_);
}

void CandyObject::blinkCandy() {
    // Bypasses setFrame() so that frame_ keeps the frame to return to: a plain candy of colour 2
    // shows 38, then 2 again.
    showFrame(frame_ + kBlinkFrames);
    runAction(act::after(kBlinkTime, [this] { showFrame(frame_); }));
}

void CandyObject::addCounter() {
    AppendObject* counter = AppendObject::create(codes::kCountdown, colour_);
    counter->setPosition(0, -5);
    addChild(counter, kCounterZ, kCounterTag);
}

AppendObject* CandyObject::getCounter() const {
    return dynamic_cast<AppendObject*>(getChildByTag(kCounterTag));
}

void CandyObject::setFrame(int frame) {
    if (frame != frame_) {
        frame_ = frame;
        showFrame(frame);
    }
}

void CandyObject::showFrame(int frame) {
    if (const AniPlayer* view = getObjectAni()) {
        view->getPlayer()->setActionID(frame, true);
    }
}

} // namespace varn
