#pragma once

#include "game/board/pieces/ContainerObject.h"

namespace engine {
class Label;
}

namespace varn {

/// A bubble or a web over a cell, or the counter on a countdown candy, which takes the candy's colour.
class AppendObject : public varnCore::CreateT<AppendObject, ContainerObject> {
public:
    static constexpr int kStartingTurns = 30;

    AppendObject(int code, int colour);

    int getTurnsLeft() const { return turnsLeft_; }

    /// Counts one turn down. False once none is left.
    bool changeTimeEnd();
    void addTime(int turns);

private:
    void setTurnsLeft(int turns);

    engine::Label* label_ = nullptr;
    int turnsLeft_ = kStartingTurns;
};

} // namespace varn
