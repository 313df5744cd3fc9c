/*
 * Runs control actions through their manager, some from bytes laid out here and the others from
 * the content that the fixture has loaded. `load` replaces that content for the rest of its test,
 * so the ids in `Script` hold just where it is not called. `run` starts an action on a new node at
 * 100, 50, and the expected positions count from there. The later tests follow actions into sound,
 * screens and elements, and check that self-starting ones stay within limits.
 */
#include "ScriptedTest.h"
#include "tests/support/ByteLayout.h"

namespace varnCore {
namespace {

using namespace engine;
using support::ByteLayout;
using support::isNear;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Ids of the scripts in the content's action file. Names without a number count on from the one
// before, so kDisableButton is 8.
enum Script {
    kDropIn,
    kTravel,
    kTricks,
    kBreed,
    kOpenCard = 5,
    kDismissCard = 7,
    kDisableButton,
    kSwapForms = 10
};

struct ControlActions : ScriptedTest {
    static Node* run(int id) {
        auto* node = add<Node>();
        node->setPosition(100, 50);
        actions().runActionByNode(node, id);
        return node;
    }

    /// Six source types: a sequence, four without values, and a move by a duration and a point.
    static ByteLayout sourceTypes() {
        ByteLayout file;
        file.i16(6);
        for (int kind = 0; kind < 5; ++kind) {
            file.text("plain").i16(0);
        }
        // The last type, number 5, has two values: type 3, a decimal stored in hundredths, and
        // type 4, a point of two integers.
        return file.text("move by").i16(2, 3, 4);
    }
    void load(const ByteLayout& file) {
        writeFile("hand-laid.bin", file.bytes);
        actions().initWithFile("hand-laid.bin");
    }
};

TEST_F(ControlActions, AreReadFromHandLaidBytes) {
    ByteLayout file = sourceTypes().i16(3);
    // The offset 10, 0 is followed by the scale in hundredths and three angles. The colour has
    // alpha in its highest byte, then red, green and blue, so this is red with alpha 128.
    file.i8(1).i32(10, 0, 150, 50).i16(0, 0, 90).i32(0x80FF0000).i16(0); // Only an initial state.
    file.i8(0).i16(1).i16(0, 0, 4);                                      // A sequence of four:
    // The type has two values, which fill these three integers. A reader that trusted the 5 would
    // run on into the next node.
    file.i16(5, 5).i32(50, 20, -30).i16(0);                              // more values claimed than stored,
    file.i16(-1);                                                        // no node,
    file.i16(2, 0, 0);                                                   // a repeat of nothing,
    file.i16(5, 1).i32(50).i16(0);                                       // too few values.
    file.i8(0).i16(1).i16(-1);
    load(file);

    Node* posed = run(0);
    // The second run adds the offset again, 100 to 110 to 120, while scale, angle and colour are
    // set and stay as they were.
    actions().runActionByNode(posed, 0);
    EXPECT_THAT(posed->getPosition(), isNear({120, 50}));
    EXPECT_THAT(posed->getScale(), isNear({1.5F, 0.5F}));
    EXPECT_EQ(posed->getRotation(), 90);
    EXPECT_EQ(posed->getDisplayedColor(), (Color{255, 0, 0, 128}));

    auto* moved = add<Node>();
    actions().runActionByNode(moved, 1, 12);
    // The first move takes 30 frames and covers the whole way. The one without a point still lasts
    // its own 30, so after 59 the sequence is not over; the missing node and the empty repeat add
    // no time.
    step(59);
    EXPECT_THAT(moved->getPosition(), isNear({20, -30}));
    EXPECT_TRUE(moved->hasAction(12));

    EXPECT_EQ(actions().getGameActionBy(2), nullptr);
    EXPECT_EQ(actions().getGameActionBy(GameActionID{-1}), nullptr);
    EXPECT_THAT(logLines(), ElementsAre("InvalidValue Used"));
}

TEST_F(ControlActions, ADamagedFileIsLoggedOnceAndKeepsWhatCameBefore) {
    // Holds one complete action and the head of a second. Each ending below spoils the second in
    // another way.
    const ByteLayout sound = sourceTypes().i16(2).i8(0).i16(1).i16(5, 2).i32(50, 1, 1).i16(0).i8(0).i16(1);
    ByteLayout bottomless = sound;
    for (int depth = 0; depth < 100000; ++depth) {
        bottomless.i16(0, 0, 1);
    }
    // The endings are a move whose values are missing, a kind beyond the six declared, and
    // sequences nested without end. Each starts from a copy, so `sound` stays as it is.
    for (const ByteLayout& file : {ByteLayout(sound).i16(5, 2), ByteLayout(sound).i16(9, 0, 0), bottomless}) {
        log.clear();
        load(file);
        EXPECT_NE(actions().getGameActionBy(0), nullptr);
        EXPECT_FALSE(actions().hasControlAction(1));
        EXPECT_THAT(logLines(), ElementsAre(HasSubstr("hand-laid.bin")));
    }
}

TEST_F(ControlActions, CompiledMotionsEndWhereTheirSourceSays) {
    const Node* dropped = run(kDropIn);
    const Node* traveller = run(kTravel);
    // No frame has passed yet: the initial state takes effect as soon as the action is started.
    EXPECT_THAT(dropped->getPosition(), isNear({110, 90}));
    EXPECT_EQ(dropped->getDisplayedColor(), (Color{255, 0, 0, 0}));

    stepSeconds(1);
    EXPECT_THAT(dropped->getPosition(), isNear({110, 50}));
    EXPECT_THAT(dropped->getScale(), isNear({1, 2}));
    EXPECT_THAT(dropped->getSkew(), isNear({5, 6}));
    EXPECT_FLOAT_EQ(dropped->getRotation(), 90);
    EXPECT_EQ(dropped->getDisplayedColor(), (Color{0, 0, 255, 51}));
    EXPECT_THAT(traveller->getPosition(), isNear({140, 50}));
}

TEST_F(ControlActions, OnlyAVisibleNodeMakesSound) {
    const Node* node = run(kTricks);
    stepSeconds(1);
    EXPECT_EQ(node->getLocalZOrder(), 7);
    EXPECT_THAT(platform.audio.getNames(), ElementsAre("tap.mp3"));
}

TEST_F(ControlActions, OpenAndCloseScreens) {
    run(kOpenCard);
    step();
    ASSERT_NE(screens().getPopUpFormByName("card"), nullptr);
    run(kDismissCard);
    step(3);
    // Closing takes a while: the card is still there after 3 frames and gone after 13.
    EXPECT_NE(screens().getTopPopUpForm(), nullptr);
    step(10);
    EXPECT_EQ(screens().getTopPopUpForm(), nullptr);

    // Looked up before the swap, since `element` searches the form "main", which is gone
    // afterwards.
    const Weak<UIBase> lastElement = element("elsewhere");
    run(kSwapForms);
    step();
    EXPECT_EQ(lastElement, nullptr);
    EXPECT_EQ(screens().getRunningForm()->getFormName(), "card");
    EXPECT_EQ(screens().getFormRootByName("main"), nullptr);
}

TEST_F(ControlActions, ReachAnElementOfAForm) {
    run(kDisableButton);
    step(2);
    EXPECT_FALSE(element("elsewhere")->getEnableUserTouch());
}

TEST_F(ControlActions, ThatStartThemselvesStayBounded) {
    const Node* node = run(kBreed);
    screens().popUpFormByName("echo");
    step(100);
    // Both bounds are upper limits, so actions that stop earlier pass as well.
    EXPECT_LE(node->getActionCount(), 64);
    EXPECT_LE(screens().getPopUpForms().size(), 32);
}

} // namespace
} // namespace varnCore
