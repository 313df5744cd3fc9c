#pragma once

#include "engine/base/Object.h"
#include "engine/input/Touch.h"

#include <functional>
#include <span>
#include <string_view>

namespace engine {

/// Input reaches a node through listeners, those of the topmost drawn node first:
///
///     auto* listener = node->addListener<TouchListener>();
///     listener->onBegan = [](const Touch& touch) { return true; };
///
/// A hidden node's listeners are asked too; they decide for themselves whether to answer.
class Listener : public Object {
public:
    /// Stops listening for good.
    void cancel() { cancelled_ = true; }
    bool isCancelled() const { return cancelled_; }

private:
    bool cancelled_ = false;
};

/// Follows single fingers. It claims one by answering true to onBegan, and then hears the rest of it.
class TouchListener : public Listener {
public:
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;

    /// Listeners below do not hear of a finger that this one claimed.
    bool swallowsTouches = false;

    /// Still asked about a finger that one of its node's descendants swallowed, as a scroll view must be.
    bool watchesDescendants = false;
};

/// Hears of every finger that no TouchListener swallowed.
class MultiTouchListener : public Listener {
public:
    using Callback = std::function<void(std::span<const Touch>)>;
    Callback onBegan;
    Callback onMoved;
    Callback onEnded;
    Callback onCancelled;
};

enum class Key { Back, Backspace, Enter };

class KeyListener : public Listener {
public:
    std::function<void(Key)> onPressed;
    std::function<void(Key)> onReleased;

    /// Typed text, in UTF-8.
    std::function<void(std::string_view)> onText;
};

} // namespace engine
