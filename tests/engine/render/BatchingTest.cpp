/*
 * Checks how sprites are gathered into draw calls and what is left out of them. The fixture writes
 * two small pictures, and quadsPerCall() draws a frame and lists the number of quads in each
 * recorded call, so both the grouping and the order can be compared.
 */
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class Batching : public support::EngineTest {
protected:
    Batching() {
        writeImage("a.png", 8, 8);
        writeImage("b.png", 8, 8);
    }

    std::vector<std::size_t> quadsPerCall() {
        step();
        std::vector<std::size_t> counts;
        for (const auto& call : platform.graphics.getDrawCalls()) {
            counts.push_back(call.quadCount);
        }
        return counts;
    }
};

TEST_F(Batching, ConsecutiveQuadsOfOneTextureAndBlendAreOneCall) {
    for (const char* file : {"a.png", "a.png", "a.png", "b.png", "a.png"}) {
        add<Sprite>(file);
    }
    add<Sprite>("a.png")->setBlendFunc(kBlendAdditive);
    // Only neighbours are joined: the last two sprites share a texture with the first three, but
    // another texture and then another blend come between.
    EXPECT_THAT(quadsPerCall(), ElementsAre(3, 1, 1, 1));
}

TEST_F(Batching, WhatCannotBeSeenIsDroppedAndBreaksNoBatch) {
    add<Sprite>("a.png");
    // The pictures are 8 wide and centred on their place, so at -5 one spans -9 to -1 and misses
    // the stage. The last sprite below, at 723, begins at 719 and still shows by one unit.
    for (const Vec2 place : {Vec2{-5, 9}, Vec2{725, 9}, Vec2{9, -5}, Vec2{9, 1285}}) {
        add<Sprite>("b.png")->setPosition(place);
    }
    add<Sprite>("b.png")->setOpacity(0);
    add<Sprite>("a.png")->setPosition(723, 1283);
    // The unseen sprites lie between the two seen ones and use another texture, yet the two still
    // share a call.
    EXPECT_THAT(quadsPerCall(), ElementsAre(2));
}

TEST_F(Batching, AnUnseenFrameStillVisitsTheTree) {
    struct Ticker : Sprite {
        using Sprite::Sprite;
        void visit(Renderer& renderer, const Transform& parentToWorld) override {
            ++ticks;
            Sprite::visit(renderer, parentToWorld);
        }
        int ticks = 0;
    };
    const Ticker* ticker = add<Ticker>("a.png");
    getEngine().runFrameUnseen();
    platform.graphics.setRecording(false);
    EXPECT_THAT(quadsPerCall(), ElementsAre());
    // One visit comes from the unseen frame and one from the step within quadsPerCall(), which
    // visits the tree though nothing is recorded.
    EXPECT_EQ(ticker->ticks, 2);
}

TEST_F(Batching, AStencilIsOnStageWithItsClippingNode) {
    // Held here so that the stencils can still be asked after the clipping node has let go of
    // them.
    const Ref<Node> first = create<Node>();
    const Ref<Node> second = create<Node>();
    auto* clip = add<ClippingNode>(first);
    EXPECT_TRUE(first->isRunning());

    clip->setStencil(second);
    EXPECT_FALSE(first->isRunning());
    EXPECT_TRUE(second->isRunning());

    clip->removeFromParent();
    EXPECT_FALSE(second->isRunning());
}

} // namespace
} // namespace engine
