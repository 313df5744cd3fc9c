#pragma once

#include "engine/render/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct AtlasRegion {
    Ref<Texture> texture;
    Rect uv;

    /// The picture's extent in design units, its pivot at (0, 0).
    Rect area;
};

/// Named pictures on shared textures: `Atlas::load("spine/jiaose1.atlas")`. See docs/skeletons.md.
class Atlas {
public:
    /// Null, after one log line, when the file or one of its pages is missing or damaged.
    static std::shared_ptr<const Atlas> load(const std::string& file);

    const AtlasRegion* findRegion(std::string_view name) const;

private:
    std::map<std::string, AtlasRegion, std::less<>> regions_;
};

} // namespace engine
