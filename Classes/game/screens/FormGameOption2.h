#pragma once

#include "varnCore/component/ui/UICustomBase.h"

namespace varn {

/// "option2": the pause dialog of a level, with the sound switches and the way back to the map.
class FormGameOption2 : public varnCore::CreateSimpleT<FormGameOption2, varnCore::UICustomBase> {
public:
    explicit FormGameOption2(varnCore::CustomControlCreateFuncParameters&& parameters);
};

} // namespace varn
