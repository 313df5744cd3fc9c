/*
 * Keeps callables in an ordered map of groups and runs them by key.
 */
#include "varnCore/component/ui/Delegate.h"

#include <utility>

namespace varnCore {

Delegate& Delegate::operator+=(ElementCallback callback) {
    if (callback) {
        groups_[groupKey_].push_back(std::move(callback));
    }
    return *this;
}

void Delegate::operator()(UIBase* element) const {
    for (const auto& group : groups_) {
        // The copy keeps the inner loop valid when a callback adds to its own group.
        const std::vector<ElementCallback> callbacks = group.second;
        for (const ElementCallback& callback : callbacks) {
            callback(element);
        }
    }
}

} // namespace varnCore
