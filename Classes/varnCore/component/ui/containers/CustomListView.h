#pragma once

#include "engine/widgets/ListView.h"
#include "varnCore/component/core/CreateT.h"

namespace varnCore {

/// A list view that, on release and at the end of a fling, snaps the middle of an item's bottom edge to the
/// middle of its own, whichever magnet it has.
class CustomListView : public CreateSimpleT<CustomListView, engine::ListView> {
public:
    /// Lets the magnet choose the point that snaps, as in any list view.
    void setPlainSnapping(bool plain) { plainSnapping_ = plain; }

protected:
    engine::Vec2 getMagnetAnchor(engine::Vec2 delta) const override {
        return plainSnapping_ ? ListView::getMagnetAnchor(delta) : engine::Vec2{0.5F, 0};
    }

private:
    bool plainSnapping_ = false;
};

} // namespace varnCore
