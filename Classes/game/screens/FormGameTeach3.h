#pragma once

#include "varnCore/component/ui/UICustomBase.h"

namespace varn {

/// "teach 3": demonstrates what an introduction level brings in. The board waits until it is closed.
class FormGameTeach3 : public varnCore::CreateSimpleT<FormGameTeach3, varnCore::UICustomBase> {
public:
    explicit FormGameTeach3(varnCore::CustomControlCreateFuncParameters&& parameters);
};

} // namespace varn
