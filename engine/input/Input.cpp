/*
 * Turns queued touches, taps, keys and text into calls on the listeners of a scene. The feed
 * methods only append closures; dispatch() runs them in order with the scene it is given. A touch
 * that begins becomes a contact, which offer() shows to the TouchListeners from the top down and
 * which remembers those that claimed it. Later phases go to these claimants, then to the
 * MultiTouchListeners unless the contact was swallowed. Each round works on a list of targets
 * gathered beforehand, so handlers may change the tree meanwhile.
 */
#include "engine/input/Input.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// The lowest number there is, which keeps a fed tap apart from the fingers of a feeder that counts
// up from zero.
constexpr Input::Finger kTapFinger = std::numeric_limits<Input::Finger>::min();

/// Calls a copy, since a handler may replace itself.
template <class Handler, class... Args>
void tell(Handler handler, const Args&... args) {
    if (handler) {
        handler(args...);
    }
}

// Began has no case here: its handler in TouchListener returns a bool, so callers deal with that
// phase themselves.
template <class Kind>
auto handlerFor(const Kind& listener, TouchPhase phase) {
    if (phase == TouchPhase::Moved) {
        return listener.onMoved;
    }
    return phase == TouchPhase::Ended ? listener.onEnded : listener.onCancelled;
}

// One hiding ancestor is enough. The node's own hidesPoint() is not asked, so clipping its
// children does not limit its own listeners.
bool isClippedAway(const Node& node, Vec2 point) {
    const Node* parent = node.getParent();
    return parent != nullptr && (parent->hidesPoint(point) || isClippedAway(*parent, point));
}

} // namespace

// Asked right before each call, not once per round, since an earlier handler may have removed the
// node or cancelled the listener.
bool Input::Target::isListening() const {
    return node != nullptr && node->isRunning() && !listener->isCancelled();
}

void Input::feedTouch(TouchPhase phase, Finger finger, Vec2 location) {
    queue_.emplace_back([this, phase, finger, location](Node* scene) {
        if (phase == TouchPhase::Began) {
            beginTouch(finger, location, scene);
        } else {
            continueTouch(phase, finger, location, scene);
        }
    });
}

void Input::feedTap(Vec2 location) {
    feedTouch(TouchPhase::Began, kTapFinger, location);
    feedTouch(TouchPhase::Ended, kTapFinger, location);
}

// Waits its turn in the queue, so a finger fed just before is begun first and then cancelled with
// the rest.
void Input::feedCancelAll() {
    queue_.emplace_back([this](Node* scene) {
        // Each call erases the contact it is given, so the loop starts again from begin() instead
        // of keeping an iterator that would dangle.
        while (!contacts_.empty()) {
            const auto& [finger, contact] = *contacts_.begin();
            continueTouch(TouchPhase::Cancelled, finger, contact.touch.location, scene);
        }
    });
}

void Input::feedKey(Key key, bool pressed) {
    queue_.emplace_back([key, pressed](Node* scene) {
        tellKeyListeners(scene, [=](KeyListener& to) { tell(pressed ? to.onPressed : to.onReleased, key); });
    });
}

void Input::feedText(std::string text) {
    queue_.emplace_back([text = std::move(text)](Node* scene) {
        tellKeyListeners(scene, [&](KeyListener& to) { tell(to.onText, text); });
    });
}

void Input::dispatch(Node* scene) {
    // The queue is emptied before the first event runs. Whatever a handler feeds waits for the
    // next dispatch() and cannot disturb this loop.
    for (const auto& event : std::exchange(queue_, {})) {
        event(scene);
    }
}

std::vector<Input::Target> Input::collectTargets(Node* scene) {
    std::vector<Target> targets;
    if (scene != nullptr) {
        appendTargets(*scene, targets);
    }
    return targets;
}

/// The reverse of the drawing order.
void Input::appendTargets(Node& node, std::vector<Target>& targets) {
    // Relies on children sorted by ascending z order. With children at -1, 0 and 2 the targets
    // come out as 2, 0, the node itself, -1.
    auto child = node.getChildren().rbegin();
    const auto end = node.getChildren().rend();
    for (; child != end && (*child)->getLocalZOrder() >= 0; ++child) {
        appendTargets(**child, targets);
    }
    for (const Ref<Listener>& listener : node.getListeners()) {
        targets.push_back({&node, listener});
    }
    for (; child != end; ++child) {
        appendTargets(**child, targets);
    }
}

void Input::beginTouch(Finger finger, Vec2 location, Node* scene) {
    // A finger whose lifting was never reported must not hold its listeners for ever.
    continueTouch(TouchPhase::Cancelled, finger, location, scene);

    // The id is picked before the contact enters the map, where its default id of 0 would count as
    // taken.
    const Touch touch{firstFreeId(), location, location, location};
    Contact& contact = contacts_[finger] = {.touch = touch};
    offer(contact, scene);
    tellAllFingerListeners(contact, TouchPhase::Began, scene);
}

// Once the finger is swallowed, a listener is still asked only if it watches descendants and the
// swallower is one of them. So a watching scroll view hears of a finger that its button swallowed,
// while a node behind both does not.
void Input::offer(Contact& contact, Node* scene) {
    const Node* swallower = nullptr;
    for (const Target& target : collectTargets(scene)) {
        const auto* listener = dynamic_cast<const TouchListener*>(target.listener.get());
        if (listener == nullptr || !listener->onBegan || !target.isListening() ||
            isClippedAway(*target.node, contact.touch.location)) {
            continue;
        }
        if (swallower != nullptr &&
            !(listener->watchesDescendants && swallower->isDescendantOf(target.node))) {
            continue;
        }
        if (const auto onBegan = listener->onBegan; onBegan(contact.touch)) {
            contact.claimants.push_back(target);
            // A claimant that does not swallow leaves the earlier swallower in place.
            swallower = listener->swallowsTouches ? target.node.get() : swallower;
        }
        if (contact.touch.stopped) {
            break;
        }
    }
    // A stop during Began counts as swallowing for the contact's whole life, although `stopped`
    // itself is reset for each later event.
    contact.swallowed = swallower != nullptr || contact.touch.stopped;
}

void Input::continueTouch(TouchPhase phase, Finger finger, Vec2 location, Node* scene) {
    const auto found = contacts_.find(finger);
    // Covers moves of an unknown finger as well as the precautionary cancel in beginTouch().
    if (found == contacts_.end()) {
        return;
    }
    Contact& contact = found->second;
    contact.touch.previousLocation = std::exchange(contact.touch.location, location);
    contact.touch.stopped = false;
    tellClaimants(contact, phase);
    tellAllFingerListeners(contact, phase, scene);
    // The contact goes last, because both rounds above still read it.
    if (phase != TouchPhase::Moved) {
        contacts_.erase(found);
    }
}

void Input::tellClaimants(Contact& contact, TouchPhase phase) {
    for (const Target& target : contact.claimants) {
        // A claimant always learns that its finger is gone, even if one above kept the lifting to itself.
        if (target.isListening() && (!contact.touch.stopped || phase != TouchPhase::Moved)) {
            // offer() admits nothing but TouchListeners as claimants, so the cast needs no check.
            const auto& listener = static_cast<const TouchListener&>(*target.listener);
            tell(handlerFor(listener, contact.touch.stopped ? TouchPhase::Cancelled : phase), contact.touch);
        }
    }
}

void Input::tellAllFingerListeners(const Contact& contact, TouchPhase phase, Node* scene) {
    if (contact.swallowed) {
        return;
    }
    for (const Target& target : collectTargets(scene)) {
        const auto* listener = dynamic_cast<const MultiTouchListener*>(target.listener.get());
        // A stop by a claimant in tellClaimants() still holds here and silences this round too.
        if (listener != nullptr && target.isListening() && !contact.touch.stopped) {
            tell(phase == TouchPhase::Began ? listener->onBegan : handlerFor(*listener, phase),
                 std::span(&contact.touch, 1));
        }
    }
}

void Input::tellKeyListeners(Node* scene, const std::function<void(KeyListener&)>& tell) {
    for (const Target& target : collectTargets(scene)) {
        auto* listener = dynamic_cast<KeyListener*>(target.listener.get());
        if (listener != nullptr && target.isListening()) {
            tell(*listener);
        }
    }
}

// The predicate sees `id` by reference, so it tests each new number. With 0 and 2 in use the next
// finger gets 1, and the one after that 3.
int Input::firstFreeId() const {
    int id = 0;
    const auto holdsId = [&id](const auto& entry) { return entry.second.touch.id == id; };
    while (std::any_of(contacts_.begin(), contacts_.end(), holdsId)) {
        ++id;
    }
    return id;
}

} // namespace engine
