/*
 * Runs the frames of one scene. A change is only noted when asked for and carried out after input
 * and scheduler, so their callbacks do not lose the scene under them.
 */
#include "engine/scene/Director.h"

namespace engine {

Director::~Director() {
    clearStage();
}

void Director::showScene(Scene* scene) {
    if (pending_ != nullptr) {
        // It may be the one whose callback is asking.
        keepForFrame(pending_);
    }
    // Asking for the running scene cancels a pending change.
    pending_ = scene != running_ ? scene : nullptr;
}

void Director::runFrame(Renderer& renderer) {
    if (!animating_) {
        return;
    }
    input_.dispatch(running_);
    scheduler_.step();
    if (pending_ != nullptr) {
        changeScene();
    }
    if (running_ != nullptr) {
        running_->visit(renderer, kIdentity);
    }
    releaseFrameObjects();
    ++frameCount_;
}

void Director::clearStage() {
    pending_ = nullptr;
    changeScene();
    releaseFrameObjects();
}

void Director::changeScene() {
    // Emptied first, so that a scene requested from onExit() or onEnter() stays pending for a
    // later change.
    const Ref<Scene> next = std::exchange(pending_, nullptr);
    if (running_ != nullptr) {
        running_->onExit();
        running_->cleanup();
        keepForFrame(running_);
    }
    running_ = next;
    if (running_ != nullptr) {
        running_->onEnter();
    }
}

} // namespace engine
