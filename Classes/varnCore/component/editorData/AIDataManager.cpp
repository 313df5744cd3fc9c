#include "varnCore/component/editorData/AIDataManager.h"

#include "varnCore/component/editorData/RecordReading.h"

namespace varnCore {
namespace {

constexpr std::size_t kLeastConditionBytes = 3;
constexpr std::size_t kLeastActionBytes = 2;

AIElementType readElementType(InputStream& stream) {
    return AIElementType{stream.ReadJInt16()};
}

std::vector<int> readIntegers(InputStream& stream) {
    return readItems(stream, stream.checkCount(stream.ReadJInt32(), 4), &InputStream::ReadJInt32);
}

} // namespace

void AIDataManager::initWithFile(const std::string& path) {
    InputStream stream(path);
    if (stream.checkLoaded()) {
        initWithStream(stream);
    }
}

void AIDataManager::initWithStream(InputStream& stream) {
    pools_ = {};
    conditionTypes_ = readTypes(stream);
    actionTypes_ = readTypes(stream);
    behaviours_ = readList(stream, 4, std::bind_front(&AIDataManager::readBehaviour, this));
}

AIDataManager::TypeTable AIDataManager::readTypes(InputStream& stream) {
    TypeTable types;
    for (auto count = stream.ReadCount(4); count > 0; --count) {
        const int id = stream.ReadJInt16();
        types[id] = {typesUpTo(readList(stream, 2, readElementType), AIElementType::List)};
    }
    return types;
}

AIType AIDataManager::readBehaviour(InputStream& stream) {
    return {stream.ReadStringUTF8(), readList(stream, 4, std::bind_front(&AIDataManager::readState, this))};
}

AIState AIDataManager::readState(InputStream& stream) {
    return {stream.ReadStringUTF8(), readList(stream, 6, std::bind_front(&AIDataManager::readBlock, this))};
}

AICondActionBlock AIDataManager::readBlock(InputStream& stream) {
    const auto readCondition = [&](InputStream&) {
        const std::int8_t flag = stream.ReadInt8();
        AIAction entry = readEntry(stream, conditionTypes_);
        return AICond{flag, entry.typeId, std::move(entry.valueIds)};
    };
    const auto readAction = [&](InputStream&) { return readEntry(stream, actionTypes_); };

    const auto [conditions, actions, elseActions] = readInt16s<3>(stream);
    return {readItems(stream, stream.checkCount(conditions, kLeastConditionBytes), readCondition),
            readItems(stream, stream.checkCount(actions, kLeastActionBytes), readAction),
            readItems(stream, stream.checkCount(elseActions, kLeastActionBytes), readAction)};
}

AIAction AIDataManager::readEntry(InputStream& stream, const TypeTable& types) {
    AIAction entry{.typeId = stream.ReadJInt16()};
    if (const auto type = types.find(entry.typeId); type != types.end()) {
        for (const AIElementType element : type->second.elementTypes) {
            entry.valueIds.push_back(readValue(stream, element));
        }
    }
    return entry;
}

int AIDataManager::readValue(InputStream& stream, AIElementType type) {
    switch (type) {
    case AIElementType::Integer: return pools_.integers.add(stream.ReadJInt32());
    case AIElementType::Text:
    case AIElementType::Name: return pools_.strings.add(stream.ReadStringUTF8());
    case AIElementType::Pair: return pools_.pairs.add({stream.ReadJInt32(), stream.ReadJInt32()});
    case AIElementType::List: return pools_.lists.add(readIntegers(stream));
    default: return pools_.integers.add(stream.ReadJInt16());
    }
}

} // namespace varnCore
