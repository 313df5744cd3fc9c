/*
 * Plays prepared effects and checks their particles through counts, quads and raw attribute
 * arrays. The tests call play, step some frames and then read the emitter or, for final positions
 * and colours, the quads drawn by the platform. The emitter's own quads are in its local space, so
 * positions on stage need converting. Time lines are tested by themselves, without a stage.
 */
#include "EffectTest.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <map>

namespace varnCore {
namespace {

using namespace engine;
using enum ParticleDataExtend::Attribute;
using support::isNear;
using ::testing::ElementsAre;

using Emitters = EffectTest;

TEST(TimeLines, BlendBetweenPointsAndGoOnBeyondTheLast) {
    const struct {
        const char* name;
        ExtendParticleData::TimeLine line;
        std::vector<std::pair<float, float>> valuesAtTimes;
    } cases[] = {
        {"empty", {}, {{1, 0}}},
        {"one point", {{{40, 7}}}, {{0, 7}, {9, 7}}},
        {"rising", {{{0, 0}, {100, 50}}}, {{5, 25}, {12, 60}}},
        {"a peak, with time going back", {{{0, 0}, {50, 100}, {100, 0}}}, {{2.5F, 50}, {7.5F, 50}, {1, 20}}},
        {"a late jump", {{{50, 1}, {50, 2}}}, {{1, 1}, {6, 2}}},
    };
    for (const auto& [name, line, valuesAtTimes] : cases) {
        ExtendParticleData::TimeLineChecker checker(&line);
        for (const auto& [time, value] : valuesAtTimes) {
            EXPECT_FLOAT_EQ(checker.getTimeLineValue(time, 10), value) << name << " at " << time;
        }
        // A duration of 0 must not bring infinity or NaN either.
        EXPECT_TRUE(std::isfinite(checker.getTimeLineValue(0, 0))) << name;
    }
}

TEST_F(Emitters, EmitByRateOrInBursts) {
    const struct {
        const char* effect;
        std::map<int, int> countAfterFrames;
    } cases[] = {
        {"stream", {{1, 1}, {11, 1}, {15, 2}, {55, 5}}},
        {"volleys", {{1, 5}, {2, 10}, {3, 12}, {9, 12}}},
        {"timed", {{30, 0}, {31, 5}, {61, 5}, {62, 10}}},
    };
    for (const auto& [effect, countAfterFrames] : cases) {
        const Emitter& emitter = play(effect);
        int frames = 0;
        for (const auto& [after, count] : countAfterFrames) {
            // The map is sorted by frame, so only the difference to the previous entry is stepped:
            // 1, 10, 4 and 40 frames for the stream.
            step(after - std::exchange(frames, after));
            EXPECT_EQ(emitter.getParticleCount(), count) << effect << " after " << after;
        }
    }
}

TEST_F(Emitters, MoveTheirParticles) {
    const struct {
        const char* effect;
        int frames;
        Vec2 position;
    } cases[] = {{"thrown", 60, {30, -30.5F}}, {"turning", 1, {0, -1}}, {"circling", 60, {0, -50}}};
    for (const auto& [effect, frames, position] : cases) {
        Emitter& emitter = play(effect);
        step(frames);
        EXPECT_THAT(centreOf(emitter.getQuads()[0]), isNear(position)) << effect;
    }
}

TEST_F(Emitters, SpreadAFanEvenlyFacingTheirTravel) {
    const Emitter& emitter = play("fan");
    step();
    // Attributes are stored as one array each, so this points to the rotations of successive
    // particles; at least four must be alive.
    const float* rotations = emitter.getParticles()[kRotation];
    EXPECT_THAT(std::vector(rotations, rotations + 4),
                ::testing::Pointwise(::testing::FloatNear(0.01F), std::vector<float>{-60, -75, -90, -105}));
}

TEST_F(Emitters, BearParticlesInTheirZones) {
    // How far out a point is: 1 on the outline.
    const auto inBox = [](Vec2 point) { return std::max(std::abs(point.x) / 100, std::abs(point.y) / 50); };
    const auto inOval = [](Vec2 point) { return glm::length(point / Vec2{100, 50}); };
    // Gives 1 only at the point itself, which lets the check for outlines serve here as well.
    const auto atCorner = [](Vec2 point) { return 1 + glm::length(point - Vec2{-30, -20}); };
    const struct {
        const char* effect;
        float (*reach)(Vec2);
        bool isFilled;
    } cases[] = {{"rectangle", inBox, true},
                 {"rectangle-edge", inBox, false},
                 {"ellipse", inOval, true},
                 {"ellipse-edge", inOval, false},
                 {"custom", atCorner, false}};
    for (const auto& [effect, reach, isFilled] : cases) {
        Emitter& emitter = play(effect);
        step();
        std::vector<float> reaches;
        for (const Quad& quad : emitter.getQuads()) {
            reaches.push_back(reach(centreOf(quad)));
        }
        // Stops the test on a wrong count, before the iterators below could be dereferenced on an
        // empty list.
        ASSERT_EQ(reaches.size(), 300) << effect;
        const auto [least, most] = std::minmax_element(reaches.begin(), reaches.end());
        // A filled zone must have a particle near its middle, within 0.3. On an edge the least
        // reach must already be 1, which together with the upper bound puts all 300 on the
        // outline.
        EXPECT_NEAR(*least, isFilled ? 0 : 1, isFilled ? 0.3 : 0.001) << effect;
        EXPECT_THAT(*most, ::testing::AllOf(::testing::Gt(0.9), ::testing::Lt(1.001))) << effect;
    }
}

TEST_F(Emitters, LeaveParticlesBehindByPositionType) {
    const std::pair<const char*, Vec2> cases[] = {
        {"world-space", {0, 0}}, {"parent-space", {100, 0}}, {"emitter-space", {100, 10}}};
    for (const auto& [effect, position] : cases) {
        Emitter& emitter = play(effect);
        step();
        // Both moves happen after the particle was born. In world space it ignores them, in parent
        // space it follows the group's 100, and in emitter space also the emitter's 10.
        group->setPosition(100, 0);
        emitter.setPosition(0, 10);
        step();
        EXPECT_THAT(emitter.convertToWorldSpace(centreOf(emitter.getQuads()[0])), isNear(position)) << effect;
    }
}

TEST_F(Emitters, DrawSizedAndPremultipliedQuads) {
    play("looks");
    group->setPosition(100, 100);
    step(60);
    ASSERT_EQ(platform.graphics.getQuads().size(), 1);
    const Quad quad = platform.graphics.getQuads().front();
    EXPECT_THAT(quad.topLeft.position, isNear({90, 110}));
    EXPECT_THAT(quad.bottomRight.position, isNear({110, 90}));
    // The colour is already multiplied by its alpha: full red at alpha 127 is drawn as 127.
    EXPECT_THAT(quad.topLeft.color, support::looksLike({127, 64, 0, 127}, 1));
}

TEST_F(Emitters, PlayFlipbooksInALoopOrOnce) {
    const auto cellsOf = [this](const char* effect) {
        Emitter& emitter = play(effect);
        std::vector<int> cells;
        for (int frame = 0; frame < 6; ++frame) {
            step();
            const Quad& quad = emitter.getQuads()[0];
            EXPECT_THAT(quad.bottomRight.uv - quad.topLeft.uv, isNear({0.25F, 0.5F}));
            // The sheet has four columns and two rows, so a cell is column + 4 x row: u 0.25 and v
            // 0.5 give 1 + 4 = 5.
            cells.push_back(static_cast<int>(quad.topLeft.uv.x * 4 + quad.topLeft.uv.y * 8));
        }
        return cells;
    };
    EXPECT_THAT(cellsOf("loop-book"), ElementsAre(5, 5, 0, 0, 5, 5));
    // Played once, the book stays on its last cell instead of returning to 5.
    EXPECT_THAT(cellsOf("once-book"), ElementsAre(5, 5, 0, 0, 0, 0));
}

TEST_F(Emitters, AParticleKeepsItsCellWhenOthersDie) {
    Emitter& emitter = play("hold-book");
    std::map<float, Vec2> cellBySize;
    for (int frame = 0; frame < 60; ++frame) {
        step();
        for (const Quad& quad : emitter.getQuads()) {
            // The right edge serves as a particle's identity, so the effect must give its
            // particles distinct sizes and keep them in place. emplace stores the cell at first
            // sight and afterwards returns the stored one for comparison.
            ASSERT_EQ(cellBySize.emplace(quad.topRight.position.x, quad.topLeft.uv).first->second,
                      quad.topLeft.uv);
        }
    }
    // Without deaths the loop above would prove nothing.
    EXPECT_LT(emitter.getParticleCount(), 35);
}

TEST_F(Emitters, SubEmittersFollowTheirParticleAndRestWithoutOne) {
    const Emitter& emitter = play("comets");
    ASSERT_EQ(emitter.getChildren().size(), 2);
    const auto& tail = dynamic_cast<Emitter&>(*emitter.getChildren().front());
    EXPECT_TRUE(tail.isPaused());

    step(20);
    // The tail has gone 20 units in 20 frames, which is 60 a second, the same speed that its own
    // particle carries below.
    EXPECT_THAT(tail.getPosition(), isNear({0, -20}));
    ASSERT_GT(tail.getParticleCount(), 0);
    EXPECT_NEAR(tail.getParticles()[kVelocityY][0], -60, 0.01);
    EXPECT_EQ(tail.getParticles()[kGreen][0], 0);
    step(15);
    // With the leading particle gone the tail has nothing to follow and must rest again.
    EXPECT_TRUE(tail.isPaused());

    // A reset must also remove the particles the tail had left and not wake it.
    group->reset();
    EXPECT_TRUE(tail.isPaused());
    EXPECT_EQ(tail.getParticleCount(), 0);
}

TEST_F(Emitters, SubEmittersRunAgainForEachParticleOfTheirSlot) {
    const Emitter& emitter = play("sparking");
    ASSERT_EQ(emitter.getChildren().size(), 1);
    // The reference is taken once and used for all three births, so the same sub-emitter has to
    // start again instead of being replaced.
    const auto& sparks = dynamic_cast<Emitter&>(*emitter.getChildren().front());
    for (int birth = 0; birth < 3; ++birth) {
        ASSERT_TRUE(stepUntil([&] { return sparks.getParticleCount() == 3; }, 30)) << birth;
        ASSERT_TRUE(stepUntil([&] { return sparks.getParticleCount() == 0; }, 30)) << birth;
    }
}

TEST_F(Emitters, ZeroLivesAndSpansGiveFiniteQuads) {
    Emitter& emitter = play("degenerate");
    std::size_t seen = 0;
    for (int frame = 0; frame < 130; ++frame) {
        step();
        for (const Quad& quad : emitter.getQuads()) {
            // A sum is finite only if both parts are, so one check covers the two coordinates.
            ASSERT_TRUE(std::isfinite(quad.topLeft.position.x + quad.bottomRight.position.y));
            ++seen;
        }
    }
    // Makes sure that quads were checked at all.
    EXPECT_GT(seen, 0);
}

} // namespace
} // namespace varnCore
