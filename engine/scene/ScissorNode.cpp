/*
 * Draws a node's content under a scissor the size of its content box, popped straight afterwards
 * so that nodes drawn later aren't clipped.
 */
#include "engine/scene/ScissorNode.h"

#include "engine/render/Renderer.h"

namespace engine {

void ScissorNode::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!isVisible()) {
        return;
    }
    const Transform toWorld = combine(parentToWorld, getLocalTransform());
    renderer.pushScissor({0, 0, getContentSize().width, getContentSize().height}, toWorld);
    visitContent(renderer, toWorld);
    renderer.popClip();
}

} // namespace engine
