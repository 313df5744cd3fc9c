#pragma once

#include "varnCore/component/ui/UICustomBase.h"

namespace varn {

/// "ifRate": asks whether the player likes the game. Only one who does is later asked to rate it.
class FormGameIfRate : public varnCore::CreateSimpleT<FormGameIfRate, varnCore::UICustomBase> {
public:
    explicit FormGameIfRate(varnCore::CustomControlCreateFuncParameters&& parameters);
};

} // namespace varn
