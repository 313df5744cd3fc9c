/*
 * Stores lines in the node's own space and draws them anew at each visit, so later changes of tint
 * also show on old lines.
 */
#include "engine/scene/LineNode.h"

#include "engine/render/Renderer.h"

namespace engine {

void LineNode::addRect(const Rect& outline, Color color) {
    const Vec2 bottomRight{outline.maxX(), outline.y};
    const Vec2 topRight{outline.maxX(), outline.maxY()};
    const Vec2 topLeft{outline.x, outline.maxY()};
    // Goes round from the origin: a 4 by 2 box at zero passes (4, 0), (4, 2) and (0, 2).
    addLine(outline.origin(), bottomRight, color);
    addLine(bottomRight, topRight, color);
    addLine(topRight, topLeft, color);
    addLine(topLeft, outline.origin(), color);
}

void LineNode::draw(Renderer& renderer, const Transform& toWorld) {
    for (const Line& line : lines_) {
        renderer.drawLine(line.from, line.to, lineWidth_, modulate(line.color, getDisplayedColor()), toWorld);
    }
}

} // namespace engine
