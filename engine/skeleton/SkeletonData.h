#pragma once

#include "engine/skeleton/SkeletonAnimation.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// The animations of a skeleton file, read once and shared by any number of SkeletonNodes:
///
///     auto data = SkeletonData::load("spine/jiaose1.json", Atlas::load("spine/jiaose1.atlas"));
///
/// It keeps its atlas. See docs/skeletons.md for the format.
class SkeletonData {
public:
    using Animations = std::map<std::string, SkeletonAnimation, std::less<>>;

    /// Null without an atlas and, after one log line, when the file is missing or damaged.
    static std::shared_ptr<SkeletonData> load(const std::string& file, std::shared_ptr<const Atlas> atlas,
                                              float scale = 1);

    const std::string& getFile() const { return file_; }
    float getScale() const { return scale_; }
    const Animations& getAnimations() const { return animations_; }
    const SkeletonAnimation* findAnimation(std::string_view name) const;

    /// False when there is no such animation.
    bool addCustomTimeline(std::string_view animation, CustomTimeline timeline);

private:
    std::string file_;
    float scale_ = 1;
    std::shared_ptr<const Atlas> atlas_;
    Animations animations_;
};

} // namespace engine
