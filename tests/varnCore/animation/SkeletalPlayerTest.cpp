/*
 * Plays animations made from skeletal data one frame at a time and checks the quads, pixels,
 * sounds, signals and boxes that result. The fixture measures how far the drawn cloth has moved,
 * writes a small cue and box file for the twin, and notes in which frame a sound is heard. A round
 * lasts 60 frames, on which the expected signals and cue frames rest. Positions are read from
 * drawn quads, so a step has to come between a change and its check.
 */
#include "AnimationTest.h"
#include "engine/base/Log.h"

namespace varnCore {
namespace {

using namespace engine;
using namespace ::testing;
using support::ByteLayout;

/// Action 1 of the glider moves ten units a frame for one second.
class SkeletalPlayer : public AnimationTest {
protected:
    float distanceOf(const AniPlayer& animation) const {
        const Quad& cloth = platform.graphics.getQuads().at(0);
        // The mean of the two top corners is the middle of the upper edge, so the cloth's width
        // drops out. Something must have been drawn, since at() throws on an empty list.
        return (cloth.topLeft.position.x + cloth.topRight.position.x) / 2 - animation.getPosition().x;
    }

    AniPlayer& showWithCues(const std::vector<std::pair<const char*, int>>& cues) {
        ByteLayout file;
        // The cue of the action called unknown would sound in frame 6 (0.1 of 60 frames); no test
        // expects it, so it must be read past without being played.
        file.i16(2).text("unknown").i16(1).text("0.1").i16(0).text("glide").i16(cues.size());
        for (const auto& [time, sound] : cues) {
            file.text(time).i16(sound);
        }
        // The eight numbers are two boxes given by their edges: 1, 2, 4, 6 becomes an attack box
        // at 1, 2 of size 3 by 4, and 10, 20, 50, 60 a content size of 40 by 40.
        writeSkeletal("twin", file.i16(1).text("glide").i16(1, 2, 4, 6, 10, 20, 50, 60).bytes);
        return show({Twin});
    }

    std::vector<std::string> soundsOver(int frames) {
        std::vector<std::string> heard;
        for (int frame = 1; frame <= frames; ++frame) {
            // Clearing before the step leaves only this frame's sounds in the list; frames count
            // from 1.
            platform.audio.clear();
            step();
            for (const std::string& name : platform.audio.getNames()) {
                heard.push_back(std::to_string(frame) + " " + name);
            }
        }
        return heard;
    }
};

TEST_F(SkeletalPlayer, IsChosenOnlyWhenThereIsNoActorFile) {
    writeSkeletal("sample", ByteLayout().i16(0, 0).bytes);
    writeFile("ANIMATION/bare.sp", ByteLayout().i16(0, 0).bytes);
    EXPECT_EQ(show({Sample}).getPlayerType(), AniPlayerType::Clip);
    EXPECT_EQ(show({Glider}).getPlayerType(), AniPlayerType::Skeletal);
    EXPECT_EQ(AniPlayer::create(AnimationID{}), nullptr);
    // Asked before Absent is tried, so an empty ID must give no player without anything being
    // reported as missing.
    EXPECT_THAT(missingThings(), IsEmpty());
    EXPECT_EQ(AniPlayer::create(AnimationID{Absent}), nullptr);
    EXPECT_EQ(AniPlayer::create("bare", 0), nullptr);
}

TEST_F(SkeletalPlayer, ShowsWhatTheCompilerWroteFlippedAndTinted) {
    AniPlayer& animation = show({Glider, 1});
    animation.setPositionX(400);
    animation.getPlayer()->setFlippedX(true);
    animation.setColor({128, 255, 255});
    EXPECT_EQ(animation.getPlayer()->getActionCount(), 2);
    EXPECT_EQ(animation.getCollisionBox(), (Rect{0, 0, 30, 40}));
    // Nine steps of ten units, mirrored, take the cloth from 400 to 310. The tint halves red to
    // 128 and leaves blue at 255.
    step(9);
    render();
    EXPECT_THAT(pixelAt({310, 605}), support::looksLike({128, 0, 0}));
    EXPECT_THAT(pixelAt({290, 605}), support::looksLike({0, 0, 255}));
}

TEST_F(SkeletalPlayer, SignalsEachRoundAndLoopsUnlessPlayedOnce) {
    using enum AniPlayState;
    // In 150 frames a round ends at 60 and at 120, which makes two signals; Once stops after the
    // first. Stop is expected to go on like Loop.
    for (const auto& [state, expected] : {std::pair{Loop, 2}, {Stop, 2}, {Once, 1}}) {
        int signals = 0;
        AniPlayer& animation = show({Glider, 1, 0, true, state});
        animation.setPlayOverFunction([&](void*) { ++signals; });
        step(150);
        EXPECT_EQ(signals, expected);
        // The callback refers to the local counter, so the animation must leave the stage before
        // that counter goes out of scope.
        animation.removeFromParent();
    }
}

TEST_F(SkeletalPlayer, ReplacesItsPlayOverFunctionWhenSetToPlayOnce) {
    AniPlayer& animation = show({Glider, 1});
    animation.setPlayOverFunction([](void*) { ADD_FAILURE(); });
    // Setting the state this way must drop the callback above, which fails the test if it is ever
    // called.
    animation.getPlayer()->setPlayState(AniPlayState::Once, true);
    step(59);
    EXPECT_FALSE(animation.getPlayer()->isPlayOver());
    step();
    EXPECT_TRUE(animation.getPlayer()->isPlayOver());
}

TEST_F(SkeletalPlayer, SoundsACueOnceARoundEvenWhenItLiesExactlyOnAFrame) {
    // 0.5 seconds is exactly the end of frame 30, where a cue could be counted in frame 30 and
    // again in 31. The cue at 0 returns in frame 60, when the round starts over.
    showWithCues({{"0", 0}, {"0.5", 1}});
    EXPECT_THAT(soundsOver(100), ElementsAre("1 sounds/a", "30 sounds/b", "60 sounds/a", "90 sounds/b"));
}

TEST_F(SkeletalPlayer, SoundsOnlyTheLaterOfTwoCuesInAFrameAndOneJustBeforeTheLoop) {
    // 0.201 and 0.202 seconds are frames 12.06 and 12.12, so both fall into frame 13 and the
    // second wins. 0.995 is 59.7, which must still sound in frame 60 although the round wraps
    // there.
    showWithCues({{"0.201", 0}, {"0.202", 1}, {"0.995", 0}});
    EXPECT_THAT(soundsOver(65), ElementsAre("13 sounds/b", "60 sounds/a"));
}

TEST_F(SkeletalPlayer, HasTheBoxesOfItsActionAndNoneOfAnUndefinedOne) {
    BaseAniPlayer& player = *showWithCues({}).getPlayer();
    player.reset();
    EXPECT_EQ(player.getAttackBox(), (Rect{1, 2, 3, 4}));
    EXPECT_EQ(player.getContentSize(), (Size{40, 40}));
    // The file has boxes for one action only, so the attack box must turn empty instead of keeping
    // the former values.
    player.setActionID(1, false);
    EXPECT_EQ(player.getAttackBox(), Rect{});
}

TEST_F(SkeletalPlayer, StandsStillUnseenForTwiceTheExtraDuration) {
    AniPlayer& animation = show({Glider, 1});
    animation.getPlayer()->setPlayRate(2);
    animation.getPlayer()->setExDuration(3);
    // An extra duration of 3 gives six empty frames. The two frames after them run at double rate:
    // 2 x 10 x 2 = 40 units.
    for (int frame = 0; frame < 6; ++frame) {
        step();
        EXPECT_THAT(platform.graphics.getQuads(), IsEmpty());
    }
    step(2);
    EXPECT_THAT(platform.graphics.getQuads(), SizeIs(1));
    EXPECT_NEAR(distanceOf(animation), 40, 1);
}

TEST_F(SkeletalPlayer, PausesUnderAHiddenParentOnlyWhenAsked) {
    // Of 10 + 30 + 5 frames the pausing player counts only the 15 visible ones, hence 150 units
    // against 450.
    for (const auto& [pauses, distance] : {std::pair{true, 150}, {false, 450}}) {
        AniPlayer& animation = show({Glider, 1});
        animation.getPlayer()->pauseWhenParentHidden = pauses;
        step(10);
        animation.setVisible(false);
        step(30);
        animation.setVisible(true);
        step(5);
        EXPECT_NEAR(distanceOf(animation), distance, 1);
        animation.removeFromParent();
    }
}

TEST_F(SkeletalPlayer, MayBeResetToOtherDataFromItsOwnCallback) {
    AniPlayer& animation = showWithCues({});
    // The reset swaps the data while the player is still inside its own signal at frame 60. The
    // ten frames that follow must show the new data alone, with one child left.
    animation.setPlayOverFunction([&](void*) { animation.resetAnimation({Glider, 0}); });
    step(70);
    EXPECT_EQ(animation.getPlayer()->getAnimationID().classIndex, Glider);
    EXPECT_THAT(animation.getPlayer()->getChildren(), SizeIs(1));
    EXPECT_NEAR(distanceOf(animation), 0, 1);
}

TEST_F(SkeletalPlayer, TakesThePlaceOfAFramePlayerWhichGoesInTheNextPass) {
    AniPlayer& animation = show({Sample});
    // The weak pointer does not keep the old player alive, so it can show that the player is
    // hidden at once but goes only with the next step.
    const Weak<BaseAniPlayer> old = animation.getPlayer();
    animation.resetAnimation({Glider});
    EXPECT_FALSE(old->isVisible());
    EXPECT_EQ(animation.getPlayerType(), AniPlayerType::Skeletal);
    step();
    EXPECT_EQ(old, nullptr);

    // Without a player the animation must still answer for its colour and accept another reset.
    animation.resetAnimation({Absent});
    step();
    EXPECT_THAT(animation.getChildren(), IsEmpty());
    EXPECT_EQ(animation.getColor(), kWhite);
    animation.resetAnimation({Sample});
    EXPECT_EQ(animation.getPlayerType(), AniPlayerType::Clip);
}

} // namespace
} // namespace varnCore
