#pragma once

#include "varnCore/component/core/SingletonT.h"

namespace varnCore {

/// Teaches TovoActionDataManager the sixty kinds of action node. Call init() before any action is asked for.
class TovoActionCreater : public SingletonT<TovoActionCreater> {
public:
    static void init();
};

} // namespace varnCore
