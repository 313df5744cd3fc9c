#pragma once

#include "engine/base/Geometry.h"

#include <string>

namespace engine {

/// Which side of the design size is kept when the screen has another shape; the other side adapts.
enum class ResolutionPolicy { FixedWidth, FixedHeight };

/// Relates the frame, in pixels, to the design units that the game works in.
class View {
public:
    explicit View(Size frameSize);

    const std::string& getTitle() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }

    Size getFrameSize() const { return frameSize_; }

    /// The design size stays, and the viewport shrinks to keep the picture whole.
    void resizeFrame(Size frameSize) { frameSize_ = frameSize; }

    void setDesignResolution(Size size, ResolutionPolicy policy);

    /// The visible area, whose bottom-left is (0, 0). The frame size until a design resolution is set.
    Size getDesignSize() const { return designSize_; }

    /// The pixels of the frame that show the visible area.
    Rect getViewport() const;

    /// From pixels, counted from the frame's top-left, to design units.
    Vec2 frameToDesign(Vec2 pixel) const;

private:
    std::string title_;
    Size frameSize_;
    Size designSize_;
};

} // namespace engine
