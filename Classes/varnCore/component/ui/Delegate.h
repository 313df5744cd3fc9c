#pragma once

#include <functional>
#include <map>
#include <vector>

namespace varnCore {

class UIBase;

using ElementCallback = std::function<void(UIBase*)>;

/// Any number of callables that are all told of one event of an element:
///
///     box->getChangeDelegate() += [](UIBase* changed) { ... };
///
/// They are called by ascending group key, and within a group in the order added.
class Delegate {
public:
    /// Chooses the group that later additions join.
    void setGroupKey(int key) { groupKey_ = key; }

    Delegate& operator+=(ElementCallback callback);

    /// What is added to a group while it is being called runs from the next call on.
    void operator()(UIBase* element) const;

private:
    int groupKey_ = 0;
    std::map<int, std::vector<ElementCallback>> groups_;
};

} // namespace varnCore
