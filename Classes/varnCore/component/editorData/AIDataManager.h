#pragma once

#include "varnCore/component/core/SingletonT.h"
#include "varnCore/component/core/ValuePool.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace varnCore {

class InputStream;

/// An element of any other type has no value in the file.
enum class AIElementType : std::int16_t { Integer, Text, Short, Name, Choice, Pair, List };

struct AIActionType {
    /// Only those that have a value.
    std::vector<AIElementType> elementTypes;
};
using AICondType = AIActionType;

struct AIAction {
    int typeId = 0;

    /// Per element of its type, the index in that element's pool.
    std::vector<int> valueIds;
};

struct AICond {
    std::int8_t flag = 0;
    int typeId = 0;
    std::vector<int> valueIds;
};

struct AICondActionBlock {
    std::vector<AICond> conditions;
    std::vector<AIAction> actions;
    std::vector<AIAction> elseActions;
};

struct AIState {
    std::string name;
    std::vector<AICondActionBlock> blocks;
};

struct AIType {
    std::string name;
    std::vector<AIState> states;
};

/// The editor's behaviour tables, which are read and kept.
class AIDataManager : public SingletonT<AIDataManager> {
public:
    struct Pools {
        ValuePool<int> integers;
        ValuePool<std::string> strings;
        ValuePool<std::array<int, 2>> pairs;
        ValuePool<std::vector<int>> lists;
    };

    void initWithFile(const std::string& path);
    void initWithStream(InputStream& stream);

    const std::vector<AIType>& getBehaviours() const { return behaviours_; }
    const Pools& getPools() const { return pools_; }

private:
    using TypeTable = std::map<int, AIActionType>;

    static TypeTable readTypes(InputStream& stream);
    AIType readBehaviour(InputStream& stream);
    AIState readState(InputStream& stream);
    AICondActionBlock readBlock(InputStream& stream);
    AIAction readEntry(InputStream& stream, const TypeTable& types);
    int readValue(InputStream& stream, AIElementType type);

    TypeTable conditionTypes_;
    TypeTable actionTypes_;
    std::vector<AIType> behaviours_;
    Pools pools_;
};

} // namespace varnCore
