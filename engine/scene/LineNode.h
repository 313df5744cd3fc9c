#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Draws the lines it was given until it is cleared: `create<LineNode>(2)->addRect(box, green)`.
class LineNode : public Node {
public:
    struct Line {
        Vec2 from;
        Vec2 to;
        Color color;
    };

    explicit LineNode(float lineWidth = 1) : lineWidth_(lineWidth) {}

    void addLine(Vec2 from, Vec2 to, Color color) { lines_.push_back({from, to, color}); }
    void addRect(const Rect& outline, Color color);
    void clear() { lines_.clear(); }
    const std::vector<Line>& getLines() const { return lines_; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    float lineWidth_;
    std::vector<Line> lines_;
};

} // namespace engine
