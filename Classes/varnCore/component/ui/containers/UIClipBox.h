#pragma once

#include "varnCore/component/ui/UIBase.h"

namespace engine {
class ClippingNode;
}

namespace varnCore {

/// Shows its elements only where a stencil image is opaque, from one frame after it is built.
/// Its origin is the bottom-left corner.
class UIClipBox : public CreateSimpleT<UIClipBox, UIBase> {
public:
    UIClipBox(const std::string& formName, const std::string& elementName,
              const UISourceControlData& control);

    void onChildCreateComplete() override;

private:
    void initWith(const ElementData& data);
    void moveUnderStencil(UIBase& element);

    engine::Ref<engine::ClippingNode> clipper_;
};

} // namespace varnCore
