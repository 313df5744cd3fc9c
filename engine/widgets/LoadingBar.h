#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace engine {

class Texture;

/// Shows a share of an image: `create<LoadingBar>("bar.png", 40.0F)`. Anchored at its centre and as large as
/// the image until it is given another size. With a missing image it is empty.
class LoadingBar : public Node {
public:
    /// The side that the bar grows from. The image is mirrored for Right and Bottom.
    enum class Origin { Left, Right, Top, Bottom };

    explicit LoadingBar(const std::string& image = {}, float percent = 0);

    void loadTexture(const std::string& image);
    bool hasTexture() const { return texture_ != nullptr; }

    float getPercent() const { return percent_; }
    /// Clamped to 0..100.
    void setPercent(float percent);

    void setOrigin(Origin origin) { origin_ = origin; }

    /// Nine-slice drawing: instead of cutting the image off, keeps this much of both its ends whole and
    /// stretches what lies between. 0 cuts.
    void setCapLength(float length) { capLength_ = length; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    /// Shares of a length, counted from the origin.
    struct Stretch {
        float from;
        float to;
    };

    bool isHorizontal() const { return origin_ == Origin::Left || origin_ == Origin::Right; }
    void drawSlice(Renderer& renderer, const Transform& toWorld, Stretch bar, Stretch image) const;

    Ref<Texture> texture_;
    float percent_ = 0;
    float capLength_ = 0;
    Origin origin_ = Origin::Left;
};

} // namespace engine
