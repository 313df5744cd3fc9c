#pragma once

#include "engine/base/Geometry.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class SkeletonData;
}

namespace varnCore {

class InputStream;

/// A skeleton with its .sp file, which numbers its animations as actions and gives them boxes and sound
/// cues. Get it from EditorDataManager, which shares it.
class SpineAnimationData {
public:
    /// Takes the animation's name. Null when the skeleton cannot be read; without the .sp file it has no
    /// actions.
    static std::shared_ptr<SpineAnimationData> createWithFileName(const std::string& name);

    /// Adds the sound cues of the .sp file to the skeleton.
    SpineAnimationData(std::shared_ptr<engine::SkeletonData> skeleton, InputStream& stream);

    const std::shared_ptr<engine::SkeletonData>& getSkeletonData() const { return skeleton_; }
    int getActionCount() const { return static_cast<int>(actions_.size()); }

    /// An action that the file does not define has an empty name and zero boxes.
    const std::string& getActionNameByIndex(int action) const;
    engine::Rect getAttackBox(int action, int sequence) const;
    engine::Rect getCollisionBox(int action, int sequence) const;

private:
    struct Action {
        std::string name;
        engine::Rect attackBox;
        engine::Rect collisionBox;
    };

    std::shared_ptr<engine::SkeletonData> skeleton_;
    std::vector<Action> actions_;
};

} // namespace varnCore
