#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace varnCore {

class InputStream;

/// One .actor file, parsed. Modules are cut out of images, frames are composed of placed modules, and an
/// action is a run of sequences, each of which shows a frame for some ticks.
///
/// Get it from EditorDataManager, which shares it. Every look-up takes any index, and answers an empty
/// record for one outside its table.
class AnimationData {
public:
    enum class KeyFrameBaseType { Base0, Base1, Base2, Base3 };
    static constexpr engine::Rect kNoZone{-1, -1, -1, -1};

    struct Image {
        std::string name;
        std::string path;
        std::vector<std::string> suitPaths;
    };
    struct Module {
        int image = -1;
        engine::Rect rect;
    };
    struct FrameModule {
        int orientation = 0;
        int module = 0;

        /// The top-left corner, with y growing upwards.
        engine::Vec2 position{0, 0};
        int transform = -1;
    };
    struct ModuleTransform {
        float rotation = 0;
        engine::Vec2 scale{1, 1};
        engine::Color color;
    };
    struct Sequence {
        int duration = 0;
        int frame = 0;
        int sound = -1;
        bool hasKeyFrameData = false;
    };

    /// Null when the file cannot be read.
    static std::shared_ptr<AnimationData> createWithFileName(const std::string& path);
    bool initWithStream(InputStream& stream);

    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    int getActionCount() const { return static_cast<int>(actions_.size()); }
    int getSequenceCount(int action) const;

    /// An action outside the table shows frame 0, and a sequence outside its action shows nothing.
    const Sequence& getSequence(int action, int sequence) const;
    std::span<const FrameModule> getFrameModules(int frame) const;
    const Module& getModule(int index) const;
    const Image& getImage(int index) const;

    /// Null for a frame module that has none.
    const ModuleTransform* findTransform(int index) const;

    /// When absent: 0, 0 and kNoZone.
    int getKeyFrameBaseData(int action, int sequence, KeyFrameBaseType type) const;
    int getKeyFrameCustomData(int action, int sequence, int key) const;
    engine::Rect getKeyFrameCustomZoneData(int action, int sequence, int key) const;
    bool isKeyFrameBaseDataExist(int action, int sequence, KeyFrameBaseType type) const;
    bool isKeyFrameCustomDataExist(int action, int sequence, int key) const;
    bool isKeyFrameCustomZoneDataExist(int action, int sequence, int key) const;

    /// As the editor has them, with y growing downwards.
    engine::Rect getCollisionBox(int action, int sequence) const;
    engine::Rect getAttackBox(int action, int sequence) const;

private:
    /// A run of entries of another table.
    struct Run {
        int first = 0;
        int count = 0;

        bool liesIn(std::size_t size) const { return first >= 0 && first + count <= static_cast<int>(size); }
    };
    struct Frame {
        int collisionBox = -1;
        int attackBox = -1;
        Run modules;
    };

    void readFrames(InputStream& stream);
    void readActions(InputStream& stream);
    Sequence readSequence(InputStream& stream, int index);
    void readBoxes(InputStream& stream);
    bool isConsistent() const;

    /// -1 when the action has no such sequence.
    int getSequenceIndex(int action, int sequence) const;
    std::uint32_t getKeyFrameKey(int action, int sequence, int subKey) const;
    const Frame& getFrame(int action, int sequence) const;

    std::string name_;
    std::vector<Image> images_;
    std::vector<Module> modules_;
    std::vector<Frame> frames_;
    std::vector<FrameModule> frameModules_;
    std::vector<Run> actions_;
    std::vector<Sequence> sequences_;
    std::unordered_map<std::uint32_t, std::int16_t> baseValues_;
    std::unordered_map<std::uint32_t, std::int16_t> customValues_;
    std::unordered_map<std::uint32_t, engine::Rect> customZones_;
    std::vector<engine::Rect> collisionBoxes_;
    std::vector<engine::Rect> attackBoxes_;
    std::vector<ModuleTransform> transforms_;
};

} // namespace varnCore
