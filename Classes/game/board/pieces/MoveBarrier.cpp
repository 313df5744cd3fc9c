/*
 * Replays an insect's rest animation at random intervals, and turns an open shell back into a
 * closed one.
 */
#include "game/board/pieces/MoveBarrier.h"

#include "game/state/Sounds.h"
#include "varnCore/component/core/Tools.h"

namespace varn {

MoveBarrier::MoveBarrier(int code) : CreateT(code) {
    if (getKind() == ObjectKind::Insect) {
        restartIdleTime();
        scheduleUpdate();
    }
}

void MoveBarrier::update(float dt) {
    idleTime_ += dt;
    if (idleTime_ >= idleInterval_) {
        restartIdleTime();
        playRest();
    }
}

void MoveBarrier::restartIdleTime() {
    constexpr int kShortestIdle = 5;
    constexpr int kIdleSpread = 40;
    idleTime_ = 0;
    // The draw is 0 to 39, so the wait lasts from 5 to 44.
    idleInterval_ = static_cast<float>(kShortestIdle + varnCore::Tools::randomBelow(kIdleSpread));
}

void MoveBarrier::candleChange() {
    setLife(getLife() + 1);
    // Must precede playThenRest(), which looks up the closed shell's rest animation from the new
    // code.
    setObjectType(codes::kClosedShell);
    playEffect("shell1");
    playThenRest("beike2");
}

} // namespace varn
