/*
 * Reads the system's calendar time in whole seconds through the C library.
 */
#include "engine/platform/Clock.h"

#include <ctime>

namespace engine {

std::int64_t SystemClock::now() const {
    return std::time(nullptr);
}

} // namespace engine
