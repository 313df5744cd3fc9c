#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only inside its content box. Cheaper than a ClippingNode, but the box stays upright
/// on screen when the node is turned.
class ScissorNode : public Node {
public:
    bool isClippingEnabled() const { return clipping_; }
    void setClippingEnabled(bool enabled) { clipping_ = enabled; }

    void visit(Renderer& renderer, const Transform& parentToWorld) override;

private:
    bool clipping_ = true;
};

} // namespace engine
