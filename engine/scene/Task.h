#pragma once

#include "engine/base/Object.h"

#include <string>

namespace engine {

class Node;

/// Something the scheduler steps once a frame: a running action, a per-frame update or a timer.
/// A node owns its tasks; they wait while it is off stage.
class Task : public Object {
public:
    /// In the order in which a frame runs them.
    enum class Kind { Action, Update, Timer };

    /// What the owner finds a task by.
    struct Identity {
        Kind kind = Kind::Update;
        int tag = -1;
        std::string key;
    };

    Task(Node* owner, Identity identity, int priority)
        : owner_(owner), identity_(std::move(identity)), priority_(priority) {}

    const Identity& getIdentity() const { return identity_; }
    void cancel() { cancelled_ = true; }
    const bool& isCancelled() const { return cancelled_; }

protected:
    Node* getOwner() const { return owner_; }

private:
    friend class Scheduler;

    virtual void step() = 0;

    // Null for a task that belongs to no node. A node cancels its tasks when it dies.
    Node* owner_;
    Identity identity_;
    int priority_;
    bool cancelled_ = false;
    bool enlisted_ = false;
};

} // namespace engine
