#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

#include <cstdint>

namespace engine {

/// Keeps one scene on stage and runs its frames.
class Director {
public:
    Director() = default;
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    ~Director();

    /// Puts the scene on stage late in this frame, or in the next, in place of the running one.
    void showScene(Scene* scene);
    Scene* getRunningScene() const { return running_; }

    /// One fixed step: input, the scheduler's work, a pending scene change, the visit of the tree, and the
    /// release of objects that nobody kept. Does nothing while the animation is stopped.
    void runFrame(Renderer& renderer);

    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    /// How many frames have run.
    std::uint64_t getFrameCount() const { return frameCount_; }

    /// Takes the scene off stage and lets go of it. Call it while the services still exist.
    void clearStage();

    Input& getInput() { return input_; }
    Scheduler& getScheduler() { return scheduler_; }

private:
    void changeScene();

    Scheduler scheduler_;
    Input input_;
    Ref<Scene> running_;
    Ref<Scene> pending_;
    std::uint64_t frameCount_ = 0;
    bool animating_ = true;
};

} // namespace engine
