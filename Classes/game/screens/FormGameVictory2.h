#pragma once

#include "varnCore/component/ui/UICustomBase.h"

namespace varn {

/// "victory2": the fireworks between meeting the goals and the won screen.
class FormGameVictory2 : public varnCore::CreateSimpleT<FormGameVictory2, varnCore::UICustomBase> {
public:
    explicit FormGameVictory2(varnCore::CustomControlCreateFuncParameters&& parameters);
};

} // namespace varn
