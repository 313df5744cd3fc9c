/*
 * Puts a coloured dial with a number on a countdown piece and keeps that number equal to the turns
 * left. Other kinds get no label, so their count changes without being shown.
 */
#include "game/board/pieces/AppendObject.h"

#include "engine/text/Label.h"
#include "game/board/Effects.h"

#include <algorithm>

namespace varn {

using namespace engine;

namespace {

constexpr int kFirstCounterAction = 2;

} // namespace

AppendObject::AppendObject(int code, int colour) : CreateT(code) {
    if (getKind() != ObjectKind::Countdown) {
        return;
    }
    Node* dial = addAnimation(*this, "limit", kFirstCounterAction + colour);
    label_ = engine::create<Label>(FontSpec::bitmap("fonts/diaoke.fnt"), std::to_string(turnsLeft_));
    label_->setScale(0.5F);
    dial->addChild(label_);
}

bool AppendObject::changeTimeEnd() {
    // Clamped at 0, so a call after the last turn changes nothing and returns false again.
    setTurnsLeft(std::max(turnsLeft_ - 1, 0));
    return turnsLeft_ != 0;
}

void AppendObject::addTime(int turns) {
    setTurnsLeft(turnsLeft_ + turns);
}

void AppendObject::setTurnsLeft(int turns) {
    turnsLeft_ = turns;
    if (label_ != nullptr) {
        label_->setString(std::to_string(turns));
    }
}

} // namespace varn
