#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only inside its content box. Cheaper than a ClippingNode, but the box stays upright
/// on screen when the node is turned.
class ScissorNode : public Node {
public:
    void visit(Renderer& renderer, const Transform& parentToWorld) override;
};

} // namespace engine
