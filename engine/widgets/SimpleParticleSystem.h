#pragma once

#include "engine/scene/Node.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Texture;

/// One emitter, read from a file (docs/formats/simple-particles.md) and emitting from its origin at once:
/// `create<SimpleParticleSystem>("sparks.json")`. A missing or damaged file gives an empty node.
class SimpleParticleSystem : public Node {
public:
    explicit SimpleParticleSystem(const std::string& file);

    /// Particles under way fly on, and the emitter's time stands still.
    void pauseEmissions() { paused_ = true; }
    void resumeEmissions() { paused_ = false; }

    /// Drops all particles and starts from the beginning.
    void resetSystem();

    /// Leaves its parent once the emitter has ended and the last particle is gone.
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }

    std::size_t getParticleCount() const { return particles_.size(); }

    void onEnter() override;
    void update(float dt) override;

    /// Each particle draws its own value from such a range.
    struct Range {
        float low = 0;
        float high = 0;
    };

    struct Recipe {
        std::string image;
        bool additive = false;
        float duration = -1;
        float rate = 0;
        float burst = 0;
        Range life{1, 1};
        Range x;
        Range y;
        Range angle{0, 360};
        Range speed;
        Range spin;
        Range startSize{16, 16};
        Range endSize{16, 16};
        float gravityX = 0;
        float gravityY = 0;
        Color startColor;
        Color endColor;
    };

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float spin;
        float startSize;
        float endSize;
        float life;
        float age;
    };

    bool isEmitting() const { return recipe_.duration < 0 || elapsed_ <= recipe_.duration; }
    void emit(float dt);
    Particle makeParticle() const;

    Recipe recipe_;
    Ref<Texture> texture_;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    /// Particles that are due; the fraction carries over to the next frame.
    float owed_ = 0;
    bool paused_ = false;
    bool autoRemove_ = false;
};

} // namespace engine
