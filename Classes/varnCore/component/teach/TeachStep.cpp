/*
 * Builds a deferred step end from a weak overlay reference and the step index, for
 * TeachManager::endStep() to compare.
 */
#include "varnCore/component/teach/TeachStep.h"

#include "varnCore/component/teach/TeachManager.h"
#include "varnCore/component/teach/UITeachLayerBase.h"

namespace varnCore {

std::function<void()> TeachStep::ending() const {
    return [watched = engine::Weak<UITeachLayerBase>(&overlay), step = index] {
        TeachManager::getInstance()->endStep(watched, step);
    };
}

} // namespace varnCore
