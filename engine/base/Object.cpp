#include "engine/base/Object.h"

#include <vector>

namespace engine {
namespace {

std::vector<Ref<const Object>>& frameObjects() {
    static std::vector<Ref<const Object>> objects;
    return objects;
}

} // namespace

Object::~Object() {
    // A destructor may have been the first to watch its object.
    if (pulse_ != nullptr) {
        pulse_->alive = false;
    }
    unwatch(pulse_);
}

void Object::release() const {
    if (--references_ > 0) {
        return;
    }
    // Before any destructor runs, so that nobody reaches a half-destroyed object.
    if (pulse_ != nullptr) {
        pulse_->alive = false;
    }
    // A destructor that holds its own object for a moment must not free it a second time.
    references_ = 1;
    delete this;
}

Object::Pulse* Object::watch() const {
    if (pulse_ == nullptr) {
        pulse_ = new Pulse;
    }
    ++pulse_->holders;
    return pulse_;
}

void Object::unwatch(Pulse* pulse) {
    if (pulse != nullptr && --pulse->holders == 0) {
        delete pulse;
    }
}

void keepForFrame(const Object* object) {
    frameObjects().emplace_back(object);
}

void releaseFrameObjects() {
    // One by one, since a destructor may add to the list.
    auto& objects = frameObjects();
    while (!objects.empty()) {
        const Ref<const Object> last = std::move(objects.back());
        objects.pop_back();
    }
}

} // namespace engine
