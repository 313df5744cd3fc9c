/*
 * Checks which listeners hear a touch and in what order. Each listener made by listen() adds its
 * name to a shared trace, and the tests compare the whole trace, so a listener that hears too much
 * fails a test just as one that hears too little.
 */
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

struct Touches : support::EngineTest {
    TouchListener* listen(Node& node, const std::string& name, bool claims) {
        auto* listener = node.addListener<TouchListener>();
        listener->onBegan = [this, name, claims](const Touch& touch) {
            trace.push_back(name + std::to_string(touch.id));
            // Claiming the finger here is what later brings its end or cancellation to this
            // listener.
            return claims;
        };
        listener->onEnded = [this, name](const Touch&) { trace.push_back(name + " ended"); };
        listener->onCancelled = [this, name](const Touch&) { trace.push_back(name + " cancelled"); };
        return listener;
    }
    // A negative z puts the node behind its parent, a higher one in front of its siblings.
    static Node& addAt(int z, Node& parent = scene()) {
        auto* node = create<Node>();
        parent.addChild(node, z);
        return *node;
    }

    std::vector<std::string> trace;
};

TEST_F(Touches, GoToTheTopmostDrawnFirstAndOnlyClaimantsHearTheRest) {
    listen(scene(), "scene", true);
    listen(addAt(-1), "behind", false);
    listen(addAt(2), "top", false);
    Node& hidden = addAt(1);
    hidden.setVisible(false);
    listen(hidden, "hidden", true);

    tap({1, 1});
    // Order follows z: 2, 1, the scene itself, then -1. An invisible node still hears touches, and
    // the two listeners that did not claim hear no end.
    EXPECT_THAT(trace, ElementsAre("top0", "hidden0", "scene0", "behind0", "hidden ended", "scene ended"));
}

TEST_F(Touches, ASwallowedFingerReachesOnlyAWatchingAncestor) {
    listen(addAt(0), "below", true)->watchesDescendants = true;
    scene().addListener<MultiTouchListener>()->onBegan = [this](auto) { trace.emplace_back("all fingers"); };
    Node& list = addAt(1);
    listen(list, "list", false)->watchesDescendants = true;
    TouchListener* button = listen(addAt(0, list), "button", true);

    button->swallowsTouches = true;
    tap({1, 1});
    // The list hears the swallowed finger because the button is its child. The watcher below is no
    // ancestor of the button, so it hears nothing, and neither does the listener for all fingers.
    // The exchange also empties the trace for the second half.
    EXPECT_THAT(std::exchange(trace, {}), ElementsAre("button0", "list0", "button ended"));

    button->swallowsTouches = false;
    touch(TouchPhase::Began, {1, 1});
    EXPECT_THAT(trace, ElementsAre("button0", "list0", "below0", "all fingers"));
}

TEST_F(Touches, AListenerMayStopTheEventOrRemoveOthers) {
    listen(addAt(0), "bottom", true);
    addAt(1).addListener<TouchListener>()->onBegan = [](const Touch& touch) {
        touch.stopPropagation();
        return false;
    };
    Node& doomed = addAt(2);
    listen(doomed, "doomed", true);
    Node& top = addAt(3);
    // Replaces the handler that writes to the trace. Both nodes leave the tree while the event is
    // under way, so neither the doomed listener nor the end of this touch may reach the trace.
    listen(top, "top", true)->onBegan = [&](const Touch&) {
        doomed.removeFromParent();
        top.removeFromParent();
        return true;
    };

    tap({1, 1});
    EXPECT_THAT(trace, ElementsAre());
}

TEST_F(Touches, FingersTakeTheLowestFreeIdAndCanAllBeCancelled) {
    listen(scene(), "finger", true);
    touch(TouchPhase::Began, {1, 1}, 70);
    touch(TouchPhase::Began, {2, 2}, 30);
    touch(TouchPhase::Ended, {1, 1}, 70);
    // Finger 70 got id 0 and finger 30 got id 1. The first has been lifted, so finger 50 takes 0
    // again.
    touch(TouchPhase::Began, {3, 3}, 50);
    director().getInput().feedCancelAll();
    // The finger was cancelled already, so its late end must add nothing.
    touch(TouchPhase::Ended, {3, 3}, 50);

    EXPECT_THAT(trace, ElementsAre("finger0", "finger1", "finger ended", "finger0", "finger cancelled",
                                   "finger cancelled"));
}

} // namespace
} // namespace engine
