#pragma once

#include "varnCore/component/ui/UICustomBase.h"

namespace varn {

/// "target": the banner that shows a level's goals before its board appears. It closes itself.
class FormGameTarget : public varnCore::CreateSimpleT<FormGameTarget, varnCore::UICustomBase> {
public:
    explicit FormGameTarget(varnCore::CustomControlCreateFuncParameters&& parameters);

private:
    void showGoals(varnCore::UIBase& panel);
};

} // namespace varn
