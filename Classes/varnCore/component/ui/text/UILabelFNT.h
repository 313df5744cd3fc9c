#pragma once

#include "varnCore/component/ui/text/UILabelBase.h"

namespace varnCore {

/// A label in a bitmap font. When its control gives a number of counting steps, setString(int) counts from
/// the number shown to the new one over that many frames, ticking as it goes.
class UILabelFNT : public CreateSimpleT<UILabelFNT, UILabelBase> {
public:
    using Formatter = std::function<std::string(int)>;

    UILabelFNT(const std::string& formName, const std::string& elementName,
               const UISourceControlData& control);

    using UILabelBase::setString;
    void setString(int number) override;
    virtual void setString(int from, int to, Formatter formatter);

    void update(float dt) override;

private:
    void initWith(const ElementData& data);
    void showNumber(int number);
    void tick() const;

    int stepCount_ = 0;
    int stepsDone_ = 0;
    int start_ = 0;
    int target_ = 0;
    Formatter formatter_;
    std::string tickSound_;
    int tickInterval_ = 0;
};

} // namespace varnCore
