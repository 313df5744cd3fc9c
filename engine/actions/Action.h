#pragma once

#include <memory>

namespace engine {

class Action;
class Node;

using ActionPtr = std::unique_ptr<Action>;

/// What an action works on during one frame.
struct ActionRun {
    Node& node;

    /// Turns true when the action is stopped, which one of its own calls may do.
    const bool& stopped;

    /// How many more rounds the repeats may begin in this frame, so that no count from a file can hang it.
    mutable int roundsLeft = 10000;
};

/// A change of a node over time. Build one with the functions of Actions.h and give it to
/// Node::runAction(). It reads the node's starting state in its first frame.
class Action {
public:
    virtual ~Action() = default;

    /// In seconds: 0 for an instant action, infinite for one that repeats for ever.
    virtual double getDuration() const = 0;

    /// Makes ready for a new run.
    virtual void start(Node& node) = 0;

    /// Shows the state at `time`. An ease may go back in time, or a little beyond either end.
    virtual void seek(const ActionRun& run, double time) = 0;

    virtual ActionPtr clone() const = 0;
};

} // namespace engine
