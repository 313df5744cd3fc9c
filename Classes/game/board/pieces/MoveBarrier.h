#pragma once

#include "game/board/pieces/ContainerObject.h"

namespace varn {

/// An obstacle that falls with the candies, from insects and stones to animals and fruit.
class MoveBarrier : public varnCore::CreateT<MoveBarrier, ContainerObject> {
public:
    explicit MoveBarrier(int code);

    /// Lets an insect stir now and then.
    void update(float dt) override;

    /// An open shell closes again.
    void candleChange();

private:
    void restartIdleTime();

    float idleTime_ = 0;
    float idleInterval_ = 0;
};

} // namespace varn
