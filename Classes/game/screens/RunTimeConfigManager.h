#pragma once

namespace varn {

/// Knows which class stands behind each screen's name. The preload scene calls registerUI() once.
class RunTimeConfigManager {
public:
    static void registerUI();
};

} // namespace varn
