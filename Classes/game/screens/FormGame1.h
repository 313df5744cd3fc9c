#pragma once

#include "varnCore/component/ui/UICustomBase.h"

namespace varn {

/// "game1": the pitch of the mini-game. ActivityLevelScene drives its elements.
class FormGame1 : public varnCore::CreateSimpleT<FormGame1, varnCore::UICustomBase> {
public:
    explicit FormGame1(varnCore::CustomControlCreateFuncParameters&& parameters);
};

} // namespace varn
