#pragma once

#include "varnCore/component/ui/UICustomBase.h"

namespace varn {

/// "UseItem": says what the chosen booster does, for as long as booster mode is on. It takes no touches.
class FormGameUseItem : public varnCore::CreateSimpleT<FormGameUseItem, varnCore::UICustomBase> {
public:
    explicit FormGameUseItem(varnCore::CustomControlCreateFuncParameters&& parameters);
};

} // namespace varn
