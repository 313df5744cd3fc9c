#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A rectangle of one colour, whose alpha becomes the node's opacity: `create<ColorLayer>(kBlack)`.
/// It is as large as the visible area unless given a size.
class ColorLayer : public Node {
public:
    explicit ColorLayer(Color color);
    ColorLayer(Color color, Size size);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;
};

} // namespace engine
