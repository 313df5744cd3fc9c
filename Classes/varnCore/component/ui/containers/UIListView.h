#pragma once

#include "varnCore/component/ui/UIBase.h"
#include "varnCore/component/ui/containers/CustomListView.h"

namespace varnCore {

/// Scrolls the elements that the screen data puts under it, lined up by ascending z. It stands still while
/// the manager ignores the scroll check, and, when built during a tutorial, until scrolling is resumed.
class UIListView : public CreateSimpleT<UIListView, UIBase> {
public:
    UIListView(const std::string& formName, const std::string& elementName,
               const UISourceControlData& control);

    /// The element must have no parent.
    void pushBackCustomItem(UIBase* item);
    CustomListView& getListView() const { return *list_; }

    /// The type is stored, but a list always stands at the centre of its rectangle.
    void setAnchorType(UIAnchorType type) override;
    void alignWith(bool vertical, UIBase* a, UIBase* b) override;
    void onChildCreateComplete() override;
    void onEnter() override;

private:
    void initWith(const ElementData& data);
    void listenToPauses();
    void fitList();

    CustomListView* list_;
};

} // namespace varnCore
