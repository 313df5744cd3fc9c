/*
 * Fills the node's content rectangle with its displayed colour, which drawRect() takes without
 * premultiplying.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/Services.h"
#include "engine/render/Renderer.h"
#include "engine/scene/View.h"

namespace engine {

ColorLayer::ColorLayer(Color color) : ColorLayer(color, view().getDesignSize()) {}

ColorLayer::ColorLayer(Color color, Size size) {
    Node::setColor(color);
    // Set separately, because setColor() keeps the alpha the node already had.
    Node::setOpacity(color.a);
    Node::setContentSize(size);
}

void ColorLayer::draw(Renderer& renderer, const Transform& toWorld) {
    renderer.drawRect({0, 0, getContentSize().width, getContentSize().height}, getDisplayedColor(), toWorld);
}

} // namespace engine
