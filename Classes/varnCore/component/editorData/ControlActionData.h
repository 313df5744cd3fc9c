#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <string>
#include <vector>

namespace varnCore {

/// Names a control action; -1 for none.
struct GameActionID {
    int value = -1;
};

/// The values that an action node of one kind carries.
struct SourceActionType {
    enum class BaseElementType { Int32 = 1, Int16, Decimal, Point, DecimalPoint, Triple, Text };

    std::string name;
    std::vector<BaseElementType> elementTypes;
};

/// One node of an action tree. Its values are indices into the pools of TovoActionDataManager.
struct ActionData {
    int kind = -1;
    std::vector<int> valueIndices;
    std::vector<ActionData> children;
};

/// A state to put a node in, and an action to run from there. Either may be absent.
struct ControlActionData {
    bool hasInitialState = false;
    engine::Vec2 offset{0, 0};
    engine::Vec2 scale{1, 1};
    engine::Vec3 rotation{0, 0, 0};
    engine::Color color;
    ActionData action;
    bool hasAction = false;
};

} // namespace varnCore
