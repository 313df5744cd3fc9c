/*
 * Checks the geometry that places things on screen: node transforms, the colours a child takes
 * from its parent, and the mapping from window to design coordinates. The node tests build a
 * parent and a child and compare the child's derived values with ones worked out by hand. The view
 * test needs no engine and works on plain sizes.
 */
#include "engine/scene/View.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using Space = support::EngineTest;
using support::isNear;

TEST_F(Space, AChildFollowsItsParentsAnchorScaleAndTurn) {
    const struct {
        const char* name;
        void (*pose)(Node&);
        Vec2 topRight;
    } cases[] = {
        {"plain", [](Node&) {}, {120, 110}},
        {"scaled",
         [](Node& node) {
             node.setScale({2, 3});
         },
         {140, 130}},
        {"turned clockwise", [](Node& node) { node.setRotation(90); }, {110, 80}},
        {"tilted about y",
         [](Node& node) {
             node.setRotation3D({0, 60, 0});
         },
         {110, 110}},
        {"tilted about x",
         [](Node& node) {
             node.setRotation3D({180, 0, 0});
         },
         {120, 90}},
        {"skewed",
         [](Node& node) {
             node.setSkew({45, 0});
         },
         {130, 110}},
    };
    // The child sits on the parent's top right corner, (20, 10) from the anchor at (100, 100).
    // Scaling gives (40, 30), a clockwise quarter turn (10, -20), 60 degrees about y halves x, 180
    // about x negates y, and a 45 degree skew adds y to x.
    for (const auto& [name, pose, topRight] : cases) {
        auto* parent = add<Node>();
        parent->setContentSize({40, 20});
        parent->setAnchorPoint({0.5F, 0.5F});
        parent->setPosition(100, 100);
        pose(*parent);
        auto* child = create<Node>();
        child->setPosition(40, 20);
        parent->addChild(child);

        EXPECT_THAT(child->convertToWorldSpace({0, 0}), isNear(topRight)) << name;
        EXPECT_THAT(child->convertToNodeSpace(topRight), isNear({0, 0})) << name;
    }
}

TEST_F(Space, ColourAndOpacityCascadeOnlyWhenAsked) {
    auto* parent = add<Node>();
    auto* child = create<Node>();
    parent->addChild(child);
    parent->setColor({255, 0, 0});
    parent->setOpacity(128);
    child->setOpacity(128);
    EXPECT_EQ(child->getDisplayedColor(), (Color{255, 255, 255, 128}));

    parent->setCascadeOpacityEnabled(true);
    // Opacities multiply: 128 * 128 / 255 = 64.
    EXPECT_EQ(child->getDisplayedColor(), (Color{255, 255, 255, 64}));
    parent->setCascadeColorEnabled(true);
    EXPECT_EQ(child->getDisplayedColor(), (Color{255, 0, 0, 64}));
    child->removeFromParent();
    EXPECT_EQ(child->getDisplayedColor(), (Color{255, 255, 255, 128}));
}

TEST(View, KeepsOneSideAndStaysWholeWhenResized) {
    View pad({1536, 2048});
    pad.setDesignResolution({720, 1280}, ResolutionPolicy::FixedHeight);
    // The height stays 1280 and the width follows the frame: 1536 * 1280 / 2048 = 960.
    EXPECT_EQ(pad.getDesignSize(), (Size{960, 1280}));

    View tall({1080, 2340});
    tall.setDesignResolution({720, 1280}, ResolutionPolicy::FixedWidth);
    EXPECT_EQ(tall.getDesignSize(), (Size{720, 1560}));
    // Frame y runs down and design y runs up, so the frame's top right corner is the design's far
    // corner.
    EXPECT_THAT(tall.frameToDesign({1080, 0}), isNear({720, 1560}));

    tall.resizeFrame({1000, 780});
    // Resizing keeps the 720 by 1560 design. The smaller scale, 780 / 1560 = 0.5, makes it 360
    // wide, centred with (1000 - 360) / 2 = 320 on each side.
    EXPECT_EQ(tall.getViewport(), (Rect{320, 0, 360, 780}));
    EXPECT_THAT(tall.frameToDesign({320, 780}), isNear({0, 0}));
}

} // namespace
} // namespace engine
