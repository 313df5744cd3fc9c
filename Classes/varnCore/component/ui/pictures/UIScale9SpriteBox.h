#pragma once

#include "varnCore/component/ui/pictures/UITouchBox.h"

namespace varnCore {

/// Stretches a nine-slice image over its rectangle: a panel of any size from one small picture.
class UIScale9SpriteBox : public CreateT<UIScale9SpriteBox, UITouchBox> {
public:
    UIScale9SpriteBox(const std::string& formName, const std::string& elementName,
                      const UISourceControlData& control);

private:
    void initWith(const ElementData& data);
};

} // namespace varnCore
