#pragma once

#include "varnCore/component/ui/UIBase.h"

namespace varnCore {

/// Fills its rectangle with an image, centred and repeated outwards. Its origin is the bottom-left corner.
class UIBGSprite : public CreateSimpleT<UIBGSprite, UIBase> {
public:
    UIBGSprite(const std::string& formName, const std::string& elementName,
               const UISourceControlData& control);

private:
    void initWith(const ElementData& data);
};

} // namespace varnCore
