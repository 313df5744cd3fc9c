/*
 * Builds the screen and loops the promotion animation in its "or5" element, if it has one.
 */
#include "game/screens/FormGameEnegry.h"

#include "game/state/Skeletons.h"

namespace varn {

FormGameEnegry::FormGameEnegry(varnCore::CustomControlCreateFuncParameters&& parameters) {
    initWith(parameters);
    if (UIBase* holder = find("or5")) {
        playLoop(*holder, Skeleton::Promotion, "tuiguang");
    }
}

} // namespace varn
