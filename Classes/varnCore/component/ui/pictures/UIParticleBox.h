#pragma once

#include "varnCore/component/ui/UIBase.h"

namespace varnCore {

class ParticleGroup;

/// Shows, at its centre, the particle group of its control's name, or else the simple particle file.
class UIParticleBox : public CreateSimpleT<UIParticleBox, UIBase> {
public:
    UIParticleBox(const std::string& formName, const std::string& elementName,
                  const UISourceControlData& control);

    /// Showing the box restarts its group.
    void setVisible(bool visible) override;

private:
    void initWith(const ElementData& data);
    void adoptGroup(ParticleGroup& group, float delay);
    void addSimpleSystem(const std::string& file, float delay, bool removeWhenFinished);

    engine::Weak<ParticleGroup> group_;
};

} // namespace varnCore
