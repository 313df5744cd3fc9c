/*
 * Builds small scripts as trees of `Step`, writes them as an action file, runs them on a node and
 * checks what they do by kind number. `fileOf` first gathers the value types of each kind, because
 * the file declares them ahead of the scripts, and then lays out the trees. `run` loads such a
 * file in place of the last one and starts script 0 on a new node in a known pose. A second is
 * sixty frames, so `step(30)` looks at a motion of one second when it is halfway.
 */
#include "ScriptedTest.h"
#include "engine/base/Log.h"
#include "engine/scene/ColorLayer.h"
#include "tests/support/ByteLayout.h"

#include <variant>

namespace varnCore {
namespace {

using namespace engine;
using support::ByteLayout;

/// An action node as it goes into a file. The types of its values become those of its kind.
struct Step {
    using Value = std::variant<int, double, Vec2, Vec3, std::string>;

    // Indexes the table of kinds at the head of the file, so it must stay below kKindCount.
    int kind = 0;
    std::vector<Value> values{};
    std::vector<Step> children{};
};

constexpr int kKindCount = 60;
/// The file's element type for each alternative of a value.
constexpr int kElementTypes[] = {1, 3, 4, 6, 7};

void layOut(int number, ByteLayout& file) {
    file.i32(number);
}
// Decimals are stored in hundredths, 0.75 as 75. Rounding matters because a product such as 0.29 *
// 100 can fall just below the whole number.
void layOut(double decimal, ByteLayout& file) {
    file.i32(std::lround(decimal * 100));
}
void layOut(Vec2 point, ByteLayout& file) {
    file.i32(std::lround(point.x), std::lround(point.y));
}
void layOut(Vec3 angles, ByteLayout& file) {
    file.i32(std::lround(angles.x), std::lround(angles.y), std::lround(angles.z));
}
void layOut(const std::string& text, ByteLayout& file) {
    file.text(text);
}

// Writes a node before its children: the kind, the number of values, the values, the number of
// children, and then each child in the same way.
void layOutTree(const Step& step, ByteLayout& file) {
    file.i16(step.kind, step.values.size());
    for (const Step::Value& value : step.values) {
        // The overload follows the type that is held, so an int goes in as it is while a double is
        // multiplied by 100.
        std::visit([&file](const auto& held) { layOut(held, file); }, value);
    }
    file.i16(step.children.size());
    for (const Step& child : step.children) {
        layOutTree(child, file);
    }
}

// The last step of a kind decides its types. All steps of one kind in a file must therefore hold
// the same types in the same order, or the earlier ones would be read wrongly.
void collectTypes(const Step& step, std::map<int, std::vector<Step::Value>>& types) {
    types[step.kind] = step.values;
    for (const Step& child : step.children) {
        collectTypes(child, types);
    }
}

ByteLayout fileOf(const std::vector<Step>& scripts) {
    std::map<int, std::vector<Step::Value>> types;
    // The scripts hang under a root of kind 0 just for this walk. It is visited first, so a real
    // step of kind 0 replaces its empty list, and it is not written to the file.
    collectTypes({.children = scripts}, types);
    ByteLayout file;
    file.i16(kKindCount);
    // A kind is known by its place in this table, so unused ones are declared too, with no values;
    // leaving one out would renumber the rest.
    for (int kind = 0; kind < kKindCount; ++kind) {
        file.text("kind").i16(types[kind].size());
        for (const Step::Value& value : types[kind]) {
            file.i16(kElementTypes[value.index()]);
        }
    }
    file.i16(scripts.size());
    for (const Step& script : scripts) {
        // The 0 says that no initial state follows, and the 1 that the script has one root node.
        // Both must be written before the tree.
        layOutTree(script, file.i8(0).i16(1));
    }
    return file;
}

/// What motions change. These defaults are where each one starts.
struct Pose {
    Vec2 position{100, 50};
    Vec2 scale{2, 2};
    Vec3 rotation{0, 0, 10};
    Vec2 skew{1, 1};
    Color color{100, 100, 100, 100};

    static Pose of(const Node& node) {
        return {node.getPosition(), node.getScale(), node.getRotation3D(), node.getSkew(),
                node.getDisplayedColor()};
    }
    // Poses are compared as text, which rounds away small errors of the motion and shows every
    // field when a test fails.
    std::string toText() const {
        return formatText(
            "at %.1f %.1f, scale %.2f %.2f, turned %.0f %.0f %.0f, skew %.1f %.1f, colour %d %d %d %d",
            position.x, position.y, scale.x, scale.y, rotation.x, rotation.y, rotation.z, skew.x, skew.y,
            color.r, color.g, color.b, color.a);
    }
};

/// Runs action nodes by the numbers that files give their kinds.
struct ActionKinds : ScriptedTest {
    void load(const std::vector<Step>& scripts) {
        writeFile("kinds.bin", fileOf(scripts).bytes);
        actions().initWithFile("kinds.bin");
    }

    /// `second` becomes control action 1.
    Node* run(const Step& script, const Step& second = {}) {
        // The whole pose is set before the action starts, because relative motions count from it.
        // Fields that a case leaves out of its expected pose must still have these values.
        const Pose start;
        auto* node = add<Node>();
        node->setPosition(start.position);
        node->setScale(start.scale);
        node->setRotation3D(start.rotation);
        node->setSkew(start.skew);
        node->setColor(start.color);
        node->setOpacity(start.color.a);
        load({script, second});
        actions().runActionByNode(node, 0);
        return node;
    }

    static std::string popUps() {
        std::string names;
        for (const UIBase* popup : screens().getPopUpForms()) {
            names += popup->getFormName() + " ";
        }
        return names;
    }
};

// Moves 10 to the right in a quarter of a second, so four in a row fill the second that the cases
// last.
const Step kNudge{5, {0.25, Vec2{10, 0}}};

TEST_F(ActionKinds, MotionsPassTheirMiddleAndReachTheirEnd) {
    const Vec2 a{0, 0};
    const Vec2 b{40, 80};
    const Vec2 c{200, 0};
    // The reader passes over this point. Kind 24 has it between `a` and `b` and is still expected
    // at `b` halfway, as kind 26 is without it; a list of nothing else moves nothing.
    const Vec2 unused{-1, 5};
    // Kind 0 waits 0.75 seconds before its nudge, so halfway nothing has moved; kind 1 runs both
    // together and is already at 110. Kind 7 multiplies, 2 * 3 = 6, and passes 4. Kind 13 makes
    // three jumps, so halfway it is at the top of the second: 90 on the straight line plus the
    // height of 30 gives 120. For the curve of kind 14, x halfway is (100 + 3 * 0 + 3 * 40 + 40) /
    // 8 = 32.5.
    const struct {
        Step step;
        Pose middle;
        Pose end;
    } cases[] = {
        {{0, {}, {{22, {0.75}}, kNudge}}, {}, {.position{110, 50}}},
        {{1, {}, {{22, {0.75}}, kNudge}}, {.position{110, 50}}, {.position{110, 50}}},
        {{2, {}, {kNudge}}, {.position{120, 50}}, {.position{140, 50}}},
        {{3, {3}, {kNudge}}, {.position{120, 50}}, {.position{130, 50}}},
        {{4, {1.0, b}}, {.position{70, 65}}, {.position{40, 80}}},
        {{5, {1.0, b}}, {.position{120, 90}}, {.position{140, 130}}},
        {{6, {1.0, 3.0, 4.0}}, {.scale{2.5F, 3}}, {.scale{3, 4}}},
        {{7, {1.0, 3.0, 4.0}}, {.scale{4, 5}}, {.scale{6, 8}}},
        {{8, {1.0, Vec3{20, 40, 60}}}, {.rotation{10, 20, 35}}, {.rotation{20, 40, 60}}},
        {{9, {1.0, Vec3{20, 40, 60}}}, {.rotation{10, 20, 40}}, {.rotation{20, 40, 70}}},
        {{10, {1.0, 5.0, 9.0}}, {.skew{3, 5}}, {.skew{5, 9}}},
        {{11, {1.0, 5.0, 9.0}}, {.skew{3.5F, 5.5F}}, {.skew{6, 10}}},
        {{12, {1.0, b, 30.0, 1}}, {.position{70, 95}}, {.position{40, 80}}},
        {{13, {1.0, b, 30.0, 3}}, {.position{120, 120}}, {.position{140, 130}}},
        {{14, {1.0, a, b, b}}, {.position{32.5F, 46.25F}}, {.position{40, 80}}},
        {{15, {1.0, a, b, c}}, {.position{140, 80}}, {.position{300, 50}}},
        {{16, {1.0}}, {.color{100, 100, 100, 178}}, {.color{100, 100, 100, 255}}},
        {{17, {1.0}}, {.color{100, 100, 100, 50}}, {.color{100, 100, 100, 0}}},
        {{18, {1.0, 200}}, {.color{100, 100, 100, 150}}, {.color{100, 100, 100, 200}}},
        {{19, {1.0, 20, 40, 60}}, {.color{60, 70, 80, 100}}, {.color{20, 40, 60, 100}}},
        {{20, {1.0, 20, -40, 60}}, {.color{110, 80, 130, 100}}, {.color{120, 60, 160, 100}}},
        {{24, {1.0, 0.5, a, unused, b, c}}, {.position{40, 80}}, {.position{200, 0}}},
        {{25, {1.0, 0.5, a, b, c}}, {.position{140, 130}}, {.position{300, 50}}},
        {{26, {1.0, a, b, c}}, {.position{40, 80}}, {.position{200, 0}}},
        {{27, {1.0, a, b, c}}, {.position{140, 130}}, {.position{300, 50}}},
        {{27, {1.0, unused}}, {}, {}},
        {{43, {7}}, {}, {}},
    };
    for (const auto& [script, middle, end] : cases) {
        const Node& node = *run(script);
        step(30);
        EXPECT_EQ(Pose::of(node).toText(), middle.toText()) << "kind " << script.kind;
        step(30);
        EXPECT_EQ(Pose::of(node).toText(), end.toText()) << "kind " << script.kind;
    }
}

TEST_F(ActionKinds, EasesEachHaveTheirOwnCurve) {
    // Thousandths of the way after a quarter of the time: in, out and in-out of each family.
    const float covered[] = {27, 473, 117, -64, 817, -44, -6, 912, -8, 6, 823, 16, 76, 383, 146};
    // The fifteen values belong to the kinds 28 to 42, in that order.
    int kind = 28;
    for (const float expected : covered) {
        // The way from x 100 to 1100 is a thousand long, so the distance covered is read directly
        // in thousandths. A negative one means that the node first backs away from its goal.
        const Node& node = *run({kind, {}, {{4, {1.0, Vec2{1100, 50}}}}});
        step(15);
        EXPECT_NEAR(node.getPosition().x - 100, expected, 1.5) << "kind " << kind;
        // The kind moves on here, after the check above has used it for its message.
        EXPECT_EQ(run({kind++})->getActionCount(), 0) << "there is nothing to ease";
    }
}

TEST_F(ActionKinds, ShowHideBlinkAndRemove) {
    const Step pause{22, {0.1}};
    const Weak<Node> node = run({0, {}, {{50}, pause, {51}, pause, {21, {0.4, 2}}, pause, {53}}});
    std::string seen;
    // A pause lasts six frames, and so does each half of a blink, so looking after 3, 9, 15 and so
    // on hits the middle of every phase: hidden, shown, four phases of blinking, shown. Then the
    // node is removed and the loop ends; the limit of ten ends it if that fails.
    for (step(3); node != nullptr && seen.size() < 10; step(6)) {
        seen += node->isVisible() ? 'o' : '-';
    }
    EXPECT_EQ(seen, "-o-o-oo");
}

TEST_F(ActionKinds, AnOrbitNarrowsWhatIsDrawn) {
    Node& node = *run({23, {0.1, 1.0, 0.0, 0.0, 60.0, 0.0, 0.0}});
    // The node is grey and half transparent from its starting pose, which would darken the white
    // layer. Skew and rotation are cleared so that the layer's edges stand upright.
    node.setCascadeColorAndOpacityEnabled(false);
    node.setSkew({0, 0});
    node.setRotation(0);
    node.addChild(create<ColorLayer>(kWhite, Size{100, 100}));
    step(7);
    const Image picture = support::takeScreenshot(getEngine());
    // The node's scale of 2 makes the layer 200 wide, from x 100 to 300. Turned by 60 degrees it
    // is drawn at half that width and ends near 200, so 190 is white and 210 is not. Rows count
    // from the top, hence 1280 minus the height.
    EXPECT_THAT(picture.at(190, 1280 - 240), support::looksLike(kWhite));
    EXPECT_THAT(picture.at(210, 1280 - 240), support::looksLike(kBlack));
}

TEST_F(ActionKinds, StartAndStopMusicUnlessTheNodeIsHidden) {
    writeFile("tune.mp3", "x");
    run({56, {"tune.mp3"}});
    step();
    // This node hides itself before it reaches kind 56, so the tune plays on. The next script uses
    // the same kind on a visible node, and the tune stops.
    run({0, {}, {{50}, {56, {""}}}});
    step();
    ASSERT_NE(platform.audio.getMusic(), nullptr);
    EXPECT_FALSE(platform.audio.getMusic()->stopped);
    run({56, {""}});
    step();
    EXPECT_TRUE(platform.audio.getMusic()->stopped);
}

TEST_F(ActionKinds, ClosePopUpsByNameOrByWhoRunsThem) {
    // Two popups are open, "main" above "card". On the card, kind 47 closes the card, elsewhere
    // the top one. Kind 48 closes the card from within and nothing from outside. Kinds 54 and 55
    // go by name, and a name that is not open closes nothing.
    const struct {
        Step step;
        bool onCard;
        const char* left;
    } cases[] = {
        {{47}, true, "main "},
        {{47}, false, "card "},
        {{48}, true, "main "},
        {{48}, false, "card main "},
        {{54, {"card"}}, false, "main "},
        {{55, {"card"}}, false, "main "},
        {{55, {"echo"}}, true, "card main "},
    };
    for (const auto& [script, onCard, left] : cases) {
        // Sets the screens up afresh, so that popups left by the case before do not count.
        showMain();
        UIBase* card = screens().popUpFormByName("card");
        screens().popUpFormByName("main");
        // The card's out action, number 6, takes it away; the other popup has none.
        load({script, {}, {}, {}, {}, {}, {47}});
        actions().runActionByNode(onCard ? card->find("face") : add<Node>(), 0);
        step(3);
        EXPECT_EQ(popUps(), left) << "kind " << script.kind << (onCard ? " on the card" : "");
    }
}

TEST_F(ActionKinds, ReachIntoAPopUpAndSwitchTouchesOnlyByZeroAndOne) {
    const UIBase& face = *screens().popUpFormByName("card")->find("face");
    const struct {
        int place;
        int value;
        bool touchable;
    } cases[] = {{0, 0, true}, {2, 0, true}, {1, 2, true}, {1, 0, false}, {1, 2, false}, {1, 1, true}};
    // The cases build on each other, because the element keeps its state: a value of 2 leaves it
    // touchable at first and untouchable after the 0. Places 0 and 2 do not reach the popup, so
    // their 0 changes nothing.
    for (const auto& [place, value, touchable] : cases) {
        // The last value, 1, is the number of the control action to run on the element, which is
        // the second script here.
        run({58, {place, "card", "face", 1}}, {57, {value}});
        step(2);
        EXPECT_EQ(face.getEnableUserTouch(), touchable) << "place " << place << ", value " << value;
    }
}

} // namespace
} // namespace varnCore
