#pragma once

#include "engine/Engine.h"
#include "engine/Services.h"
#include "engine/base/Files.h"
#include "engine/scene/Director.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace fuzz {

/// One file as the fuzzer made it, standing in for the file of that name in a folder of assets.
struct Input {
    std::string folder;
    std::string name;
    engine::Bytes bytes;

    std::string getText() const { return {bytes.begin(), bytes.end()}; }
};

/// A headless engine that finds the input in place of the file that it stands for, and a restless finger.
/// Its choices follow from the input's bytes alone, so a finding repeats.
class Sandbox {
public:
    Sandbox();

    /// Starts a new engine with an empty scene, and gives every manager of the framework its first state.
    void restart(const Input& input);

    /// Takes the next input without a restart.
    void accept(const Input& input);

    engine::Engine& getEngine() { return *engine_; }
    engine::HeadlessPlatform& getPlatform() { return *platform_; }
    const std::string& getScratchFolder() const { return scratch_.getPath(); }

    template <class T, class... Args>
    static T* add(Args&&... args) {
        T* node = engine::create<T>(std::forward<Args>(args)...);
        engine::director().getRunningScene()->addChild(node);
        return node;
    }

    void step(int frames = 1);
    void tap(engine::Vec2 point);

    /// Taps and drags, mostly on the nodes that are on stage.
    void fidget(int gestures);

    /// From 0 up to, but without, `count`; 0 when that leaves nothing.
    int choose(std::size_t count) { return count == 0 ? 0 : static_cast<int>(random_() % count); }

    /// At most `count` of the items.
    template <class T>
    std::vector<T> someOf(std::vector<T> items, std::size_t count) {
        std::shuffle(items.begin(), items.end(), random_);
        items.resize(std::min(items.size(), count));
        return items;
    }

private:
    engine::Vec2 choosePoint();

    support::TempFolder scratch_;
    std::optional<engine::HeadlessPlatform> platform_;
    std::optional<engine::Engine> engine_;
    std::minstd_rand random_;
};

} // namespace fuzz
