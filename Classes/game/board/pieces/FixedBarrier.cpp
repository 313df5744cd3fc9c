/*
 * Lets pieces fall through black holes only, and directs hits on part of a big box to the box
 * itself.
 */
#include "game/board/pieces/FixedBarrier.h"

namespace varn {

FixedBarrier::FixedBarrier(int code) : CreateT(code) {
    setIsCanPierce(getKind() == ObjectKind::BlackHole);
    if (getKind() == ObjectKind::Ice) {
        playThenRest("bingkuai1");
    }
}

FixedBarrier& FixedBarrier::getMain() {
    // The cast gives null for a missing parent or one of another type.
    auto* box = dynamic_cast<FixedBarrier*>(getParent());
    return box != nullptr ? *box : *this;
}

} // namespace varn
