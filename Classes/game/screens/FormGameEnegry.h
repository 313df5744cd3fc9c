#pragma once

#include "varnCore/component/ui/UICustomBase.h"

namespace varn {

/// "enegry": a promotion animation. No scene shows it at present.
class FormGameEnegry : public varnCore::CreateSimpleT<FormGameEnegry, varnCore::UICustomBase> {
public:
    explicit FormGameEnegry(varnCore::CustomControlCreateFuncParameters&& parameters);
};

} // namespace varn
