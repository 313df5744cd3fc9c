#pragma once

#include "engine/render/Quad.h"
#include "varnCore/component/core/CreateT.h"
#include "varnCore/component/particle/ParticleSystemExtend.h"

namespace engine {

/// The emitter that shows each particle as a textured quad, all in one command, over its own children.
class ParticleSystemQuadExtend : public varnCore::CreateT<ParticleSystemQuadExtend, ParticleSystemExtend> {
public:
    /// Shows the whole of it.
    void setTexture(Texture* texture) override;

    /// The part of the texture, in pixels, that particles without a dynamic texture show.
    void initTexCoordsWithRect(const Rect& pixels);

    /// In the emitter's space. They are only worked out when somebody looks.
    std::span<const Quad> getQuads();

    void visit(Renderer& renderer, const Transform& parentToWorld) override;

private:
    void updateParticleQuads() override;
    ParticleSystemExtend* createSibling() const override { return create(); }

    void advanceFrame(Particles::Frame& frame) const;
    Transform getStartToOffset() const;
    Vec2 getExtent(int particle);
    float getDrawnRotation(int particle, Vec2 centre) const;
    Color getDrawnColor(int particle) const;
    Rect getCellUv(int cell) const;

    std::vector<Quad> quads_;
    Rect uv_ = kWholeTexture;
};

} // namespace engine
