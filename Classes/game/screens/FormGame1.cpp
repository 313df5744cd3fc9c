/*
 * Builds the pitch screen from its parameters and adds no behaviour.
 */
#include "game/screens/FormGame1.h"

namespace varn {

FormGame1::FormGame1(varnCore::CustomControlCreateFuncParameters&& parameters) {
    initWith(parameters);
}

} // namespace varn
