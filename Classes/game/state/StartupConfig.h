#pragma once

#include "engine/base/Geometry.h"
#include "varnCore/component/core/SingletonT.h"

namespace varn {

inline constexpr engine::Size kDesignSize{720, 1280};

/// Sorts the screen by its shape, once, at launch.
class StartupConfig : public varnCore::SingletonT<StartupConfig> {
public:
    enum class ResolutonType { Phone = 0, ShortPhone = 1, TallPhone = 2, Pad = 3 };

    void init();
    ResolutonType getResolutionType() const { return resolutionType_; }

    /// Whether the design height fills the screen, rather than the design width.
    bool isHeightFixed() const;

    /// From design units to the frame's pixels, in which the host places its advertisements.
    engine::Rect convertToAdaptiveRect(const engine::Rect& rect) const;

private:
    ResolutonType resolutionType_ = ResolutonType::Phone;
};

} // namespace varn
