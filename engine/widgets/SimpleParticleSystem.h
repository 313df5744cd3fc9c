#pragma once

#include "engine/scene/Node.h"
#include "engine/widgets/ParticleRecipe.h"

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

    ParticleRecipe recipe_;
    Ref<Texture> texture_;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    /// Particles that are due; the fraction carries over to the next frame.
    float owed_ = 0;
    bool paused_ = false;
    bool autoRemove_ = false;
};

} // namespace engine
