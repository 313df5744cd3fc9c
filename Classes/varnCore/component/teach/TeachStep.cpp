#include "varnCore/component/teach/TeachStep.h"

#include "varnCore/component/teach/TeachManager.h"
#include "varnCore/component/teach/UITeachLayerBase.h"

namespace varnCore {

std::function<void()> TeachStep::ending() const {
    return [watched = engine::Weak<UITeachLayerBase>(&overlay), step = index] {
        TeachManager& manager = *TeachManager::getInstance();
        if (watched != nullptr && watched == manager.getOverlay() && step == manager.getCurrentStep()) {
            manager.runNextTeachData();
        }
    };
}

} // namespace varnCore
