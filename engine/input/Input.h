#pragma once

#include "engine/base/Object.h"
#include "engine/input/Listener.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Node;

/// Queues touches and keys and hands them to the scene's listeners at the start of the next frame.
/// Platforms and the game itself feed it: `director().getInput().feedTap({360, 640})`. Main thread only.
class Input {
public:
    /// Whatever number the feeder tells its fingers apart by.
    using Finger = std::int64_t;

    /// `location` is in design units; View::frameToDesign() turns pixels into those.
    void feedTouch(TouchPhase phase, Finger finger, Vec2 location);

    /// A finger of its own that touches and lifts at one point.
    void feedTap(Vec2 location);

    /// Cancels every finger that is down, as going to the background must.
    void feedCancelAll();

    void feedKey(Key key, bool pressed);
    void feedText(std::string text);

    void dispatch(Node* scene);

private:
    struct Target {
        Weak<Node> node;
        Ref<Listener> listener;
        bool isListening() const;
    };
    struct Contact {
        Touch touch;
        std::vector<Target> claimants;
        bool swallowed = false;
    };

    static std::vector<Target> collectTargets(Node* scene);
    static void appendTargets(Node& node, std::vector<Target>& targets);
    static void offer(Contact& contact, Node* scene);
    static void tellClaimants(Contact& contact, TouchPhase phase);
    static void tellAllFingerListeners(const Contact& contact, TouchPhase phase, Node* scene);
    static void tellKeyListeners(Node* scene, const std::function<void(KeyListener&)>& tell);

    void beginTouch(Finger finger, Vec2 location, Node* scene);
    void continueTouch(TouchPhase phase, Finger finger, Vec2 location, Node* scene);
    int firstFreeId() const;

    std::vector<std::function<void(Node* scene)>> queue_;
    std::map<Finger, Contact> contacts_;
};

} // namespace engine
