#pragma once

#include "varnCore/component/ui/UICustomBase.h"

namespace varn {

/// "option": the settings dialog of the map, with the sound switches and the way to the rating prompt.
class FormGameOption : public varnCore::CreateSimpleT<FormGameOption, varnCore::UICustomBase> {
public:
    explicit FormGameOption(varnCore::CustomControlCreateFuncParameters&& parameters);
};

} // namespace varn
