#pragma once

#include "varnCore/component/core/SingletonT.h"

#include <map>

namespace varnCore {

class UIVideoPlayBox;

/// Lists the video boxes of the running scene, each with a status. A box adds and removes itself.
class UIVideoPlayBoxCache : public SingletonT<UIVideoPlayBoxCache> {
public:
    void add(const UIVideoPlayBox* box) { statuses_[box] = 0; }
    void remove(const UIVideoPlayBox* box) { statuses_.erase(box); }
    void clear() { statuses_.clear(); }
    bool contains(const UIVideoPlayBox* box) const { return statuses_.contains(box); }

private:
    std::map<const UIVideoPlayBox*, int> statuses_;
};

} // namespace varnCore
