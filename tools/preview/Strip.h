#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace preview {

/// A row of moments of one animation. Each node is off stage, and holds still.
struct Strip {
    struct Frame {
        std::string caption;
        engine::Ref<engine::Node> node;
    };

    std::string title;
    std::vector<Frame> frames;
};

/// Which moments of which animations to show.
struct Selection {
    /// Shell patterns; none selects everything.
    std::vector<std::string> patterns;
    int frames = 8;

    /// When given, the moments in seconds, in place of evenly spread ones.
    std::vector<float> times;
};

/// `path` is the skeleton's two files without their endings.
std::vector<Strip> makeSkeletonStrips(const std::string& path, const Selection& selection);
std::vector<Strip> makeActorStrips(const std::string& name, const Selection& selection);

/// Effects are played on the engine's stage, to their end or for a few seconds.
std::vector<Strip> makeParticleStrips(engine::Engine& engine, const Selection& selection);

/// The maps with their objects marked.
std::vector<Strip> makeMapStrips(const std::vector<std::string>& files);

} // namespace preview
