#pragma once

#include "varnCore/component/ui/UICustomBase.h"

namespace varn {

/// "rate": offers to open the store's rating page.
class FormGameRate : public varnCore::CreateSimpleT<FormGameRate, varnCore::UICustomBase> {
public:
    explicit FormGameRate(varnCore::CustomControlCreateFuncParameters&& parameters);
};

} // namespace varn
