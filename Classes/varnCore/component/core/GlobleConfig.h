#pragma once

#include "engine/base/Geometry.h"
#include "varnCore/component/core/SingletonT.h"

#include <string>

namespace varnCore {

/// The framework's settings, and where it looks for a resource of a given name.
/// The game sets the design size at launch.
class GlobleConfig : public SingletonT<GlobleConfig> {
public:
    void setDesignSize(engine::Size size) {
        designSize = size;
        designCenter = size.centre();
    }

    static std::string getAnimationImagePath(const std::string& name) { return "vfs/" + name; }
    static std::string getAnimationDataPath(const std::string& name) {
        return "ANIMATION/" + name + ".actor";
    }
    static std::string getSpineAnimationDataPath(const std::string& name) {
        return "ANIMATION/" + name + ".sp";
    }
    static std::string getSceneDataPath(const std::string& name) { return "Scene/" + name + ".sc"; }
    static std::string getSpineJsonDataPath(const std::string& name) { return "EFFECT/" + name + ".json"; }
    static std::string getSpineAtlasDataPath(const std::string& name) { return "EFFECT/" + name + ".atlas"; }

    engine::Size designSize{854, 480};
    engine::Vec2 designCenter = designSize.centre();

    /// How many ticks one unit of a frame animation's durations lasts.
    float frameTimeUnit = 1;
};

} // namespace varnCore
