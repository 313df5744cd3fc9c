#pragma once

#include "varnCore/component/ui/UICustomBase.h"

namespace varn {

/// "victory1": the result of the mini-game, won or lost as the flag "smallGameIsWin" says. The map pays the
/// prize.
class FormGameVictory1 : public varnCore::CreateSimpleT<FormGameVictory1, varnCore::UICustomBase> {
public:
    explicit FormGameVictory1(varnCore::CustomControlCreateFuncParameters&& parameters);
};

} // namespace varn
