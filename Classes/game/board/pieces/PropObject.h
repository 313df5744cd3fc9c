#pragma once

#include "game/board/pieces/ContainerObject.h"

#include <utility>

namespace varn {

/// A special piece: a line piece, a ball or a flower. Its node tag says whether it counts for the goals.
class PropObject : public varnCore::CreateT<PropObject, ContainerObject> {
public:
    /// Of a piece that the level or the player made; these count.
    static constexpr int kCollectTag = 1;

    /// Of a piece that a flower pair added.
    static constexpr int kAddedTag = 0;

    explicit PropObject(int code) : CreateT(code) {}

    /// True the first time only: a sweep, a wave and a batch may all have queued the same piece.
    bool ignite() { return !std::exchange(hasFired_, true); }

private:
    bool hasFired_ = false;
};

} // namespace varn
