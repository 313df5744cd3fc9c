#pragma once

#include "varnCore/component/ui/text/UILabelBase.h"

namespace varnCore {

/// A label in a vector font, or in the system's.
class UILabelTTF : public CreateSimpleT<UILabelTTF, UILabelBase> {
public:
    UILabelTTF(const std::string& formName, const std::string& elementName,
               const UISourceControlData& control);

private:
    void initWith(const ElementData& data);
};

} // namespace varnCore
