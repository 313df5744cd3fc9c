#include "varnCore/component/editorData/EditorDataManager.h"

#include "varnCore/component/core/GlobleConfig.h"
#include "varnCore/component/editorData/AnimationData.h"
#include "varnCore/component/editorData/RecordReading.h"
#include "varnCore/component/editorData/SceneCommonDataManager.h"
#include "varnCore/component/editorData/SpineAnimationData.h"

namespace varnCore {
namespace {

using ElementType = EditorDataManager::BaseDataElementType;
using GameData = EditorDataManager::GameData;
using GameDataRecord = EditorDataManager::GameDataRecord;
using GameDataType = EditorDataManager::GameDataType;

ElementType readElementType(InputStream& stream) {
    const ElementType type{stream.ReadJInt16()};
    stream.skip(2);
    return type;
}

GameDataType readType(InputStream& stream) {
    return {.name = stream.ReadStringUTF8(), .elementTypes = readList(stream, 4, readElementType)};
}

int readValue(InputStream& stream, ElementType type, GameData& data) {
    switch (type) {
    case ElementType::Text: return data.strings.add(stream.ReadStringUTF8());
    case ElementType::Integer: return data.integers.add(stream.ReadJInt32());
    case ElementType::Point:
    case ElementType::Pair: return data.pairs.add(readPoint16(stream));
    default: return data.integers.add(stream.ReadJInt16());
    }
}

std::vector<GameDataRecord> readRecords(InputStream& stream, const GameDataType& type, GameData& data) {
    const std::vector<ElementType> stored = typesUpTo(type.elementTypes, ElementType::Reference);
    return readList(stream, 4, [&](InputStream&) {
        GameDataRecord record{.links = readList(stream, 8, readInt16s<4>)};
        if (stream.ReadJInt16() != std::ssize(type.elementTypes)) {
            stream.markDamaged();
        }
        for (const ElementType element : stored) {
            record.valueIds.push_back(readValue(stream, element, data));
        }
        return record;
    });
}

template <class Cache, class Loader>
typename Cache::mapped_type findOrLoad(Cache& cache, const std::string& name, Loader load) {
    auto data = valueOr(cache, name, nullptr);
    if (!data && (data = load())) {
        cache.emplace(name, data);
    }
    return data;
}

const std::string& nameOfClass(int classIndex) {
    return SceneCommonDataManager::getInstance()->getAniFileNameByClassID(classIndex);
}

} // namespace

void EditorDataManager::initGameDataWithFile(const std::string& path) {
    InputStream stream(path);
    if (stream.checkLoaded()) {
        initGameDataWithStream(stream);
    }
}

void EditorDataManager::initGameDataWithStream(InputStream& stream) {
    gameData_ = {.types = readList(stream, 4, readType)};
    stream.skip(2);
    for (GameDataType& type : gameData_.types) {
        type.records = readRecords(stream, type, gameData_);
    }
}

void EditorDataManager::initSystemVariatesAndQuestVarWithFile(const std::string& path) {
    InputStream stream(path);
    if (stream.checkLoaded()) {
        initSystemVariatesWithStream(stream);
    }
}

void EditorDataManager::initSystemVariatesWithStream(InputStream& stream) {
    variates_.assign(stream.ReadCount(2), {});
    for (auto entries = variates_.size(); entries > 0; --entries) {
        SystemVariate* variate = findItem(variates_, stream.ReadInt8());
        const std::int8_t kind = stream.ReadInt8();
        if (variate != nullptr) {
            variate->kind = kind;
        }
    }
}

int EditorDataManager::getSystemVariateValue(int index) const {
    const SystemVariate* variate = findItem(variates_, index);
    return variate != nullptr ? variate->value : -1;
}

void EditorDataManager::setSystemVariateValue(int index, std::int16_t value) {
    if (SystemVariate* variate = findItem(variates_, index)) {
        variate->value = value;
    }
}

std::shared_ptr<const AnimationData> EditorDataManager::getAnimationDataBy(const std::string& name) {
    return findOrLoad(animations_, name, [&] {
        auto data = AnimationData::createWithFileName(GlobleConfig::getAnimationDataPath(name));
        if (data) {
            data->setName(name);
        }
        return data;
    });
}

std::shared_ptr<const AnimationData> EditorDataManager::getAnimationDataBy(int classIndex) {
    return getAnimationDataBy(nameOfClass(classIndex));
}

std::shared_ptr<const SpineAnimationData>
EditorDataManager::getSpineAnimationDataBy(const std::string& name) {
    return findOrLoad(skeletalAnimations_, name,
                      [&] { return SpineAnimationData::createWithFileName(name); });
}

std::shared_ptr<const SpineAnimationData> EditorDataManager::getSpineAnimationDataBy(int classIndex) {
    return getSpineAnimationDataBy(nameOfClass(classIndex));
}

} // namespace varnCore
