#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of a tree that the director can put on stage.
class Scene : public Node {};

} // namespace engine
