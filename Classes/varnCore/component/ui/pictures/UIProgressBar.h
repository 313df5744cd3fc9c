#pragma once

#include "varnCore/component/ui/UIBase.h"

namespace engine {
class RadialProgress;
}

namespace varnCore {

class LoadingBarExtend;

/// Shows a percentage as a straight bar or a radial sweep. It may have a second bar behind the first, the
/// track, which slides after it.
class UIProgressBar : public CreateT<UIProgressBar, UIBase> {
public:
    UIProgressBar(const std::string& formName, const std::string& elementName,
                  const UISourceControlData& control);

    /// With `immediate` the track jumps as well.
    void setPercent(float percent, bool immediate);
    void setPercent(float value, float max, bool immediate);
    float getPercent() const { return percent_; }

    /// What the track shows at present; 0 without one.
    float getTrackPercent() const { return track_.getPercent(); }

    void update(float dt) override;

private:
    /// A straight bar or a radial one; neither in place of a track that the control does not have.
    struct Gauge {
        engine::Ref<LoadingBarExtend> bar;
        engine::Ref<engine::RadialProgress> timer;

        float getPercent() const;
        void setPercent(float percent) const;
    };

    void initWith(const ElementData& data);
    Gauge addGauge(const ElementData& data, PropertyIndex image, PropertyIndex color, int z);

    Gauge main_;
    Gauge track_;
    float percent_ = 0;
    float trackStart_ = 0;
    int trackFrames_ = 0;
    int trackFramesLeft_ = 0;
};

} // namespace varnCore
