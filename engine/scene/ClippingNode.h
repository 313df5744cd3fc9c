#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where its stencil, a node of any kind, would draw; if inverted, only elsewhere.
/// The stencil is placed like a child and is on stage with this node, but is not among its children.
/// Having no stencil is like having an empty one.
class ClippingNode : public Node {
public:
    explicit ClippingNode(Node* stencil = nullptr) : stencil_(stencil) {}

    Node* getStencil() const { return stencil_; }
    void setStencil(Node* stencil);

    /// Only the stencil's pixels that are more opaque than this count. At 1, as at first, whole quads do.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

    void setInverted(bool inverted) { inverted_ = inverted; }

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const Transform& parentToWorld) override;

private:
    Ref<Node> stencil_;
    float alphaThreshold_ = 1;
    bool inverted_ = false;
};

} // namespace engine
