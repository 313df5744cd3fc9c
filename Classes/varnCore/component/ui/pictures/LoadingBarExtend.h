#pragma once

#include "engine/widgets/LoadingBar.h"
#include "varnCore/component/core/CreateT.h"

namespace varnCore {

/// The bar of a UIProgressBar, with its direction numbered as in the screen data:
/// `LoadingBarExtend::create("bar.png", 0.0F)->setDirection(3)`.
class LoadingBarExtend : public CreateT<LoadingBarExtend, engine::LoadingBar> {
public:
    LoadingBarExtend(const std::string& image, float percent) {
        loadTexture(image);
        setPercent(percent);
    }

    /// It fills from the left (0, and any other), the right (1), the top (2) or the bottom (3).
    void setDirection(int direction) {
        const auto origin = static_cast<Origin>(direction);
        setOrigin(origin >= Origin::Left && origin <= Origin::Bottom ? origin : Origin::Left);
    }
};

} // namespace varnCore
