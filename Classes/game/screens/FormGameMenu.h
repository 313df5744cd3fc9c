#pragma once

#include "varnCore/component/ui/UICustomBase.h"

namespace varn {

/// "gameMain": the way into the mini-game, which is paid for with stars.
class FormGameMenu : public varnCore::CreateSimpleT<FormGameMenu, varnCore::UICustomBase> {
public:
    explicit FormGameMenu(varnCore::CustomControlCreateFuncParameters&& parameters);
};

} // namespace varn
