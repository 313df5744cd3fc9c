#pragma once

#include "Strip.h"
#include "engine/render/Image.h"

#include <optional>

namespace preview {

/// Lays strips out like words on a page, and draws them with the real renderer.
class ContactSheet {
public:
    struct Style {
        engine::Color background = engine::Color::fromArgb(0xFF34407E);
        float width = 1600;

        /// A strip that would be wider than the sheet is shown smaller, and its title says so.
        float zoom = 1;

        /// Marks the origin of each frame.
        bool guides = false;
    };

    explicit ContactSheet(const Style& style);

    void add(const Strip& strip);

    /// Nothing, after one log line, when the sheet cannot be drawn.
    std::optional<engine::Image> draw() const;

private:
    /// Answers the top-left corner of the room. The sheet hangs down from y = 0.
    engine::Vec2 makeRoom(engine::Size size);
    void addFrame(const Strip::Frame& frame, const engine::Rect& cell, engine::Vec2 origin, float zoom);
    void addBox(const engine::Rect& area, engine::Color color);

    Style style_;
    engine::Ref<engine::Node> page_;
    engine::Vec2 cursor_;
    engine::Size used_;
};

} // namespace preview
