#pragma once

#include "varnCore/component/core/SingletonT.h"
#include "varnCore/component/core/ValuePool.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace varnCore {

class AnimationData;
class InputStream;
class SpineAnimationData;

/// The editor's game tables and system variates, and the caches of animation data.
class EditorDataManager : public SingletonT<EditorDataManager> {
public:
    /// An element of any other type has no value in the file.
    enum class BaseDataElementType : std::int16_t { Text, Integer, Point, Pair, Short, Choice, Reference };

    struct GameDataRecord {
        std::vector<std::array<std::int16_t, 4>> links;

        /// Per element that has a value, its index in the pool of its type.
        std::vector<int> valueIds;
    };
    struct GameDataType {
        std::string name;
        std::vector<BaseDataElementType> elementTypes;
        std::vector<GameDataRecord> records;
    };
    struct GameData {
        std::vector<GameDataType> types;
        ValuePool<std::string> strings;
        ValuePool<int> integers;
        ValuePool<engine::Vec2> pairs;
    };
    struct SystemVariate {
        std::int16_t value = 0;
        std::int8_t kind = 0;
    };

    void initGameDataWithFile(const std::string& path);
    void initGameDataWithStream(InputStream& stream);
    const GameData& getGameData() const { return gameData_; }

    void initSystemVariatesAndQuestVarWithFile(const std::string& path);
    void initSystemVariatesWithStream(InputStream& stream);
    const std::vector<SystemVariate>& getSystemVariates() const { return variates_; }

    /// -1 for an index outside the table.
    int getSystemVariateValue(int index) const;
    void setSystemVariateValue(int index, std::int16_t value);

    /// Loaded on first use and then shared. Null when the files cannot be read; the next call tries again.
    std::shared_ptr<const AnimationData> getAnimationDataBy(const std::string& name);
    std::shared_ptr<const AnimationData> getAnimationDataBy(int classIndex);
    std::shared_ptr<const SpineAnimationData> getSpineAnimationDataBy(const std::string& name);
    std::shared_ptr<const SpineAnimationData> getSpineAnimationDataBy(int classIndex);

    bool isAnimationDataLoaded(const std::string& name) const { return animations_.contains(name); }
    bool isSkeletalDataLoaded(const std::string& name) const { return skeletalAnimations_.contains(name); }

private:
    GameData gameData_;
    std::vector<SystemVariate> variates_;
    std::unordered_map<std::string, std::shared_ptr<const AnimationData>> animations_;
    std::unordered_map<std::string, std::shared_ptr<const SpineAnimationData>> skeletalAnimations_;
};

} // namespace varnCore
