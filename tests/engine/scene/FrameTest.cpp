/*
 * Pins down what happens within one frame: input, actions, updates by priority, timers, posted
 * work, then drawing. Probe nodes expose their update, draw and exit as replaceable functions, and
 * the fixture's notes append to a shared trace, so a test sets up nodes, steps some frames and
 * compares the trace. The remaining tests change the tree or post work while a frame is running,
 * and check what still runs and when nodes are freed.
 */
#include "engine/actions/Actions.h"
#include "tests/support/EngineTest.h"

#include <thread>

namespace engine {
namespace {

using ::testing::ElementsAre;
using Trace = std::vector<std::string>;

struct Probe : Node {
    void update(float /*dt*/) override { onUpdate(); }
    void draw(Renderer& /*renderer*/, const Transform& /*toWorld*/) override { onDraw(); }
    void onExit() override {
        // The hook runs while the base class has not yet handled the exit.
        onLeave();
        Node::onExit();
    }

    // The hooks start as empty lambdas because calling an empty std::function throws.
    std::function<void()> onUpdate = [] {};
    std::function<void()> onDraw = [] {};
    std::function<void()> onLeave = [] {};
};

struct Frame : support::EngineTest {
    auto note(const std::string& what) {
        // Taking any arguments lets one note serve as a draw hook, a timer callback, a key
        // listener or an action. The text is captured by value, so it outlives the caller's
        // string.
        return [this, what](auto&&...) { trace.push_back(what); };
    }
    Probe* addDrawn(Node& parent, const std::string& name, int z) {
        auto* probe = create<Probe>();
        probe->onDraw = note(name);
        parent.addChild(probe, z);
        return probe;
    }

    Trace trace;
};

TEST_F(Frame, RunsItsStepsInOrder) {
    // The nodes are added in the reverse of their update order, so priority and not the order of
    // adding must decide.
    auto* late = add<Probe>();
    auto* early = add<Probe>();
    late->onDraw = note("draw");
    scheduler().post([this] {
        trace.emplace_back("posted");
        // Work posted by posted work waits for the next frame, which is why the first step's trace
        // lacks it.
        scheduler().post(note("posted again"));
    });
    late->schedule("timer", 0, note("timer"));
    late->onUpdate = note("update 1");
    late->scheduleUpdate(1);
    early->onUpdate = note("update -1");
    early->scheduleUpdate(-1);
    late->runAction(act::call(note("action")));
    late->addListener<KeyListener>()->onPressed = note("input");
    director().getInput().feedKey(Key::Back, true);

    step();
    EXPECT_THAT(trace, ElementsAre("input", "action", "update -1", "update 1", "timer", "posted", "draw"));
    step();
    // The updates, the timer and the drawing run again in this frame, so the trace is searched
    // rather than compared whole.
    EXPECT_THAT(trace, ::testing::Contains("posted again"));
}

TEST_F(Frame, ANewSceneIsDrawnInTheFrameThatAskedAndTheOldOneIsFreed) {
    // A weak reference does not keep the scene alive, so it can show at the end that the scene was
    // freed.
    const Weak<Scene> old = &scene();
    addDrawn(*old, "old", 0)->onLeave = note("old leaves");
    // Actions run before drawing, so the switch happens in time for the new scene to be drawn and
    // the old one not.
    old->runAction(act::call([this] {
        auto* next = create<Scene>();
        addDrawn(*next, "new", 0);
        director().showScene(next);
    }));

    step();
    EXPECT_THAT(trace, ElementsAre("old leaves", "new"));
    EXPECT_EQ(old, nullptr);
}

TEST_F(Frame, ChildrenDrawByZThenByOrderOfAdding) {
    Probe* parent = addDrawn(scene(), "parent", 0);
    Probe* first = addDrawn(*parent, "first", 5);
    addDrawn(*parent, "second", 0);
    addDrawn(*parent, "behind", -1);
    addDrawn(*parent, "hidden", 1)->setVisible(false);
    // Back at 0 it ties with "second" and comes first because it was added first; a z changed
    // later does not move it behind. A negative z draws before the parent itself.
    first->setLocalZOrder(0);

    step();
    EXPECT_THAT(trace, ElementsAre("behind", "parent", "first", "second"));
}

TEST_F(Frame, RemovingNodesWhileDrawingSkipsNoSibling) {
    Probe* a = addDrawn(scene(), "a", 0);
    Probe* b = addDrawn(scene(), "b", 0);
    addDrawn(scene(), "c", 0);
    // This replaces b's note, so "b" is absent from the trace. Removing a node already drawn and
    // the one being drawn shifts the siblings, and c must still get its turn.
    b->onDraw = [a, b] {
        a->removeFromParent();
        b->removeFromParent();
    };

    step();
    EXPECT_THAT(trace, ElementsAre("a", "c"));
}

TEST_F(Frame, WorkWaitsOffStageAndCleanUpCancelsIt) {
    const Ref<Probe> probe = create<Probe>();
    int updates = 0;
    probe->onUpdate = [&] { ++updates; };
    probe->scheduleUpdate();
    // Returns the updates counted in these frames and resets the count, so each expectation stands
    // alone.
    const auto updatesIn = [&](int frames) {
        step(frames);
        return std::exchange(updates, 0);
    };

    EXPECT_EQ(updatesIn(3), 0);
    scene().addChild(probe);
    EXPECT_EQ(updatesIn(3), 3);
    // Without clean-up the schedule survives and resumes on return; the plain call further down
    // cancels it.
    probe->removeFromParent(false);
    EXPECT_EQ(updatesIn(3), 0);
    scene().addChild(probe);
    EXPECT_EQ(updatesIn(3), 3);
    probe->removeFromParent();
    scene().addChild(probe);
    EXPECT_EQ(updatesIn(3), 0);
}

TEST_F(Frame, ANodeLivesThroughTheCallbackThatRemovesItsAncestor) {
    auto* parent = add<Node>();
    const Weak<Probe> child = addDrawn(*parent, "child", 0);
    auto* sibling = addDrawn(*parent, "sibling", 0);
    // The child removes itself again while its ancestor is already taking it off the stage.
    child->onLeave = [&] { child->removeFromParent(); };
    child->onUpdate = [&] {
        parent->removeFromParent();
        trace.emplace_back(child != nullptr ? "alive" : "gone");
    };
    sibling->onUpdate = note("sibling updated");
    step();
    trace.clear();

    // The child is scheduled first, so its update removes the parent before the sibling's turn,
    // and the sibling must not be updated. Work posted for the child still runs in that frame, and
    // the child is freed by its end.
    child->scheduleUpdate();
    sibling->scheduleUpdate();
    scheduler().postFor(child, note("posted"));
    step();
    EXPECT_THAT(trace, ElementsAre("alive", "posted"));
    EXPECT_EQ(child, nullptr);
}

TEST_F(Frame, TimersKeepTheirInterval) {
    int ticks = 0;
    scene().schedule("tick", 0.05F, [&](float /*dt*/) { ++ticks; });
    stepSeconds(10);
    // At 60 frames a second the interval is 3 frames, so 600 frames give 200 ticks; rounding must
    // not lose any.
    EXPECT_EQ(ticks, 200);
}

TEST_F(Frame, AnyThreadMayPost) {
    int calls = 0;
    {
        const auto postMany = [&calls] {
            for (int count = 0; count < 500; ++count) {
                // The counter needs no lock because the posted calls run inside step, on the
                // test's own thread.
                scheduler().post([&calls] { ++calls; });
            }
        };
        const std::jthread one(postMany);
        const std::jthread other(postMany);
        step(20);
    }
    // The threads are joined at the end of the block above, so this frame runs whatever they
    // posted after its 20 frames.
    step();
    EXPECT_EQ(calls, 1000);
}

} // namespace
} // namespace engine
