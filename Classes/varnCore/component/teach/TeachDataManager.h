#pragma once

#include "varnCore/component/core/SingletonT.h"
#include "varnCore/component/core/ValuePool.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace varnCore {

class InputStream;

/// The fields that a step of one kind carries.
struct SourceTeachType {
    enum class BaseElementType { Int = 1, Text, Rectangle, Decimal, Hand, Choice, Point, Action };

    std::string name;
    std::vector<BaseElementType> elementTypes;
};

/// One step of a tutorial. Its values are indices into the pools of TeachDataManager.
struct TeachData {
    int kind = -1;
    int slotCount = 0;

    /// The slots beyond these hold index 0.
    std::vector<int> valueIndices;
};

/// The tutorials as data. Every getter takes a tutorial, a step and a field, and answers a neutral value
/// for what is not there: -1 for choices, actions and animations, else zero or nothing.
class TeachDataManager : public SingletonT<TeachDataManager> {
public:
    /// A UI animation id and an action of that animation.
    using Animation = std::pair<int, int>;

    void initWithFile(const std::string& path);

    int getTeachDataCount() const { return static_cast<int>(tutorials_.size()); }

    /// These answer -1 for a tutorial or step that does not exist.
    int getTeachDataCountByIndex(int tutorial) const;
    int getTeachDataSourceTypeByIndex(int tutorial, int step) const;

    const TeachData& getTeachDataByIndex(int tutorial, int step) const;
    bool checkIndexVaild(int tutorial, int step, int field) const;

    int getTeachIntDataBy(int tutorial, int step, int field) const;
    const std::string& getTeachStringDataBy(int tutorial, int step, int field) const;
    float getTeachFloatDataBy(int tutorial, int step, int field) const;
    engine::Rect getTeachRectDataBy(int tutorial, int step, int field) const;
    engine::Vec2 getTeachVec2DataBy(int tutorial, int step, int field) const;
    int getTeachListDataBy(int tutorial, int step, int field) const;
    int getTeachActionDataBy(int tutorial, int step, int field) const;
    Animation getTeachAniDataBy(int tutorial, int step, int field) const;

private:
    TeachData readStep(InputStream& stream);
    int readValue(InputStream& stream, SourceTeachType::BaseElementType type);
    int poolIndex(int tutorial, int step, int field) const;

    std::vector<SourceTeachType> kinds_;
    std::vector<std::vector<TeachData>> tutorials_;
    ValuePool<int> ints_;
    ValuePool<std::string> strings_;
    ValuePool<float> floats_;
    ValuePool<std::array<float, 4>> rects_;
    ValuePool<engine::Vec2> points_;
    ValuePool<Animation> animations_;
};

} // namespace varnCore
