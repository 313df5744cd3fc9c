#pragma once

#include "varnCore/component/ui/UICustomBase.h"

namespace varn {

/// "start": the title, shown while the game loads.
class FormGameStartUI : public varnCore::CreateSimpleT<FormGameStartUI, varnCore::UICustomBase> {
public:
    explicit FormGameStartUI(varnCore::CustomControlCreateFuncParameters&& parameters);
};

} // namespace varn
