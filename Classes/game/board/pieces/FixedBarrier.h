#pragma once

#include "game/board/pieces/ContainerObject.h"

namespace varn {

/// An obstacle that never falls: ice, a box, a snowman, a black hole or a bone.
/// A big box stands on the bottom-left of its four cells; the barriers on the other three are its children.
class FixedBarrier : public varnCore::CreateT<FixedBarrier, ContainerObject> {
public:
    explicit FixedBarrier(int code);

    /// The barrier that takes this one's hits: the big box for one of its other cells, else itself.
    FixedBarrier& getMain();
};

} // namespace varn
