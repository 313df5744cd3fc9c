/*
 * Plays the hand-laid actor through the frame player and checks what comes out: sequence numbers,
 * sprites, pixels, sounds and log lines. Most tests put a player on the scene with show(), advance
 * it with step() or render(), and look at the sprites that it keeps as children. The expected
 * numbers follow from the bytes in sampleActor(), so a change there has to be carried over to
 * here. Later tests feed it files that are missing, cut or spoilt.
 */
#include "AnimationTest.h"
#include "engine/base/Log.h"
#include "engine/scene/LineNode.h"
#include "engine/scene/Sprite.h"
#include "varnCore/component/core/InputStream.h"
#include "varnCore/component/editorData/EditorDataManager.h"

#include <filesystem>

namespace varnCore {
namespace {

using namespace engine;
using namespace ::testing;
using support::isNear;
using support::looksLike;

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

class FramePlayer : public AnimationTest {
protected:
    static Sprite& slot(const AniPlayer& animation, std::size_t index) {
        // The cast is to a reference, so a child that is not a sprite throws instead of giving a
        // null pointer.
        return dynamic_cast<Sprite&>(*animation.getPlayer()->getChildren().at(index));
    }

    /// The sequence that each frame draws, with a ! after a frame in which the player signalled its end.
    std::string trace(AniPlayer& animation, int frames) {
        std::string result;
        animation.setPlayOverFunction([&](void*) { result += '!'; });
        for (int frame = 0; frame < frames; ++frame) {
            // Read before the step, so the first digit is the sequence at which the player starts.
            result += std::to_string(animation.getPlayer()->getSequenceID());
            step();
        }
        // The callback refers to the local string, so the player has to leave the scene before
        // this function returns.
        animation.removeFromParent();
        return result;
    }
};

TEST_F(FramePlayer, StepsThroughSequencesByStateAndDirection) {
    using enum AniPlayState;
    using enum AniPlayType;
    // The sequences of action 0 last 3, 1, 1 and 1 ticks, so a forward loop gives 000, 1, 2, 3 and
    // starts again. Once signals its end after the last tick and then holds the last sequence,
    // which is 0 when going backward. Stop signals in every frame, and an action without sequences
    // stays at 0 and never signals.
    const struct {
        int action;
        AniPlayState state;
        AniPlayType type;
        const char* expected;
    } kCases[] = {
        {0, Loop, Forward, "00012300"},         {0, Once, Forward, "000123!33"},
        {0, Loop, Backward, "32100032"},        {0, Once, Backward, "321000!00"},
        {0, Stop, Forward, "0!0!0!0!0!0!0!0!"}, {2, Loop, Forward, "00000000"},
        {2, Loop, Backward, "00000000"},
    };
    for (const auto& [action, state, type, expected] : kCases) {
        EXPECT_EQ(trace(show({Sample, action, 2, true, state, type}), 8), expected);
    }
}

TEST_F(FramePlayer, HoldsOneSequenceForTheExtraDuration) {
    AniPlayer& animation = show({Sample});
    // The extra counts only once: sequence 0 first lasts 3 + 2 = 5 ticks, and 3 when it comes
    // round again.
    animation.getPlayer()->setExDuration(2);
    EXPECT_EQ(trace(animation, 12), "000001230001");
}

TEST_F(FramePlayer, HidesSpareSlotsAndSoundsEachTimeASequenceComesRound) {
    show({Sample});
    std::vector<std::size_t> quads;
    for (int frame = 0; frame < 10; ++frame) {
        step();
        quads.push_back(platform.graphics.getQuads().size());
    }
    // Sequence 1 draws two modules and is up in the 4th and the 10th frame. The spare sprite must
    // be hidden in between, and the sound of that sequence is heard twice.
    EXPECT_THAT(quads, ElementsAre(1, 1, 1, 2, 1, 1, 1, 1, 1, 2));
    EXPECT_THAT(platform.audio.getNames(), ElementsAre("sounds/a", "sounds/a"));
}

TEST_F(FramePlayer, DrawsTheEightOrientationsAndTheirFlippedForms) {
    // The size of the module's box, and where in it the red quarter is: 0 left or top, 1 right or bottom.
    const struct {
        Vec2 size;
        Vec2 corner;
        Vec2 flippedCorner;
    } kCases[] = {
        {{40, 20}, {0, 0}, {1, 0}}, {{20, 40}, {0, 1}, {1, 1}}, {{40, 20}, {1, 1}, {0, 1}},
        {{20, 40}, {1, 0}, {0, 0}}, {{40, 20}, {1, 0}, {0, 0}}, {{40, 20}, {0, 1}, {1, 1}},
        {{20, 40}, {1, 1}, {1, 1}}, {{20, 40}, {0, 0}, {0, 0}},
    };
    show({Sample, 1}).setPosition(0, 600);
    AniPlayer& flipped = show({Sample, 1});
    flipped.setPosition(720, 400);
    flipped.getPlayer()->setFlippedX(true);
    render();

    float left = 0;
    for (const auto& [size, corner, flippedCorner] : kCases) {
        for (const Vec2 quarter : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
            // The middle of a quarter: for a box of 40 x 20 and the quarter (1, 0) it is (30, 5).
            // It is measured downward from the top, hence the subtraction from 600 and 400 below.
            const Vec2 inside = size * (0.25F + 0.5F * quarter);
            if (left + inside.x < 720) {
                EXPECT_THAT(pixelAt({left + inside.x, 600 - inside.y}),
                            looksLike(quarter == corner ? kRed : kBlue))
                    << left;
                // Mirrored about x = 720, a box that began at left now ends there. With left at
                // 100 and a width of 20, it spans 600 to 620.
                EXPECT_THAT(pixelAt({720 - left - size.x + inside.x, 400 - inside.y}),
                            looksLike(quarter == flippedCorner ? kRed : kBlue))
                    << left;
            }
        }
        // Must equal the spacing of the modules in sampleActor().
        left += 100;
    }
}

TEST_F(FramePlayer, AppliesAModulesTransform) {
    AniPlayer& animation = show({Sample, 3});
    step();
    const Sprite& sprite = slot(animation, 0);
    // Orientation 3 lays the 40 x 20 module on its side, 20 wide and 40 high. From its corner at
    // (10, 5) the centre is at (10 + 10, 5 + 20), with y negated as it points up on the scene.
    EXPECT_THAT(sprite.getPosition(), isNear({20, -25}));
    // The quarter turn of 90 plus the 30 of the transform.
    EXPECT_EQ(sprite.getRotation(), 120);
    // The scales of 1.5 and 0.5 change places, because the sprite's own axes are turned by 90
    // degrees.
    EXPECT_THAT(sprite.getScale(), isNear({0.5, 1.5}));
    EXPECT_EQ(sprite.getDisplayedColor(), kRed.withAlpha(128));
    EXPECT_EQ(slot(animation, 1).getTextureRect(), (Rect{1, 2, 3, 4}));
    EXPECT_EQ(slot(animation, 1).getRotation(), 0);

    animation.getPlayer()->setFlippedX(true);
    animation.setOpacity(0);
    step();
    EXPECT_THAT(sprite.getPosition(), isNear({-20, -25}));
    // The flip turns the quarter turn of 90 into 270, and the 30 into 360 - 30 = 330.
    EXPECT_EQ(sprite.getRotation(), 270 + 330);
    EXPECT_EQ(sprite.getDisplayedColor().a, 0);
}

TEST_F(FramePlayer, ChoosesImagesBySuitThenHookAndBlendsAdditiveOnesWhateverIsAsked) {
    AniPlayer& animation = show({Sample, 3});
    // Steps first, since a new suit or hook shows only when the player next updates its sprites.
    const auto imageShown = [&] {
        step();
        return slot(animation, 0).getTexture()->getName();
    };
    EXPECT_EQ(imageShown(), "vfs/base.png");
    animation.setCustomBlendFunc(kBlendStraightAlpha);
    animation.getPlayer()->setSuitChange(0, 1);
    EXPECT_EQ(imageShown(), "vfs/blue.png");
    EXPECT_EQ(slot(animation, 0).getBlendFunc(), kBlendStraightAlpha);
    EXPECT_EQ(slot(animation, 1).getBlendFunc(), kBlendAdditive);

    // The hook answers red for whatever it is asked, yet suit 1 has an image of its own, which
    // comes first.
    animation.setCheckI18nFunc([](const std::string&) { return "vfs/red.png"; });
    EXPECT_EQ(imageShown(), "vfs/blue.png");
    // The image has only the suits 0 and 1, red and blue. Suit 2 finds nothing, so the hook
    // decides.
    animation.getPlayer()->setSuitChange(0, 2);
    EXPECT_EQ(imageShown(), "vfs/red.png");
}

TEST_F(FramePlayer, LeavesItsSpritesAloneWhileTheFrameStaysTheSame) {
    AniPlayer& animation = show({Sample, 3});
    step();
    // The odd position serves as a mark. Action 3 loops over a single frame, and laying out that
    // frame again would overwrite it.
    slot(animation, 0).setPosition(-1, -1);
    step(5);
    EXPECT_THAT(slot(animation, 0).getPosition(), isNear({-1, -1}));
}

TEST_F(FramePlayer, AnswersWithTheKeyFrameDataAndBoxesOfItsSequence) {
    using enum AnimationData::KeyFrameBaseType;
    BaseAniPlayer& player = *show({Sample}).getPlayer();
    EXPECT_TRUE(player.isKeyFrameDataNeedToDeal());
    EXPECT_EQ(player.getKeyFrameBaseData(Base1), 11);
    EXPECT_TRUE(player.isKeyFrameBaseDataExist(Base1) && player.isKeyFrameCustomDataExist(7) &&
                player.isKeyFrameCustomZoneDataExist(2));
    EXPECT_FALSE(player.isKeyFrameBaseDataExist(Base0) || player.isKeyFrameCustomDataExist(2) ||
                 player.isKeyFrameCustomZoneDataExist(7));
    EXPECT_EQ(player.getKeyFrameCustomData(7), -20);
    EXPECT_EQ(player.getKeyFrameCustomZoneData(2), (Rect{1, 2, 3, 4}));
    EXPECT_EQ(player.getCollisionBox(), (Rect{10, 20, 40, 40}));
    EXPECT_EQ(player.getAttackBox(), (Rect{-1, -2, 4, 6}));

    // Sequence 1 has no such data, so the getters have to fall back on defaults: 0 for a value, -1
    // throughout for a zone and an empty box.
    player.setSequenceID(1);
    EXPECT_FALSE(player.isKeyFrameDataNeedToDeal());
    EXPECT_EQ(player.getKeyFrameCustomData(7), 0);
    EXPECT_EQ(player.getKeyFrameCustomZoneData(2), (Rect{-1, -1, -1, -1}));
    EXPECT_EQ(player.getCollisionBox(), Rect{});
}

TEST_F(FramePlayer, ShowsFrameZeroForAnActionThatItLacksAndReportsIt) {
    // The actor has actions 0 to 3. Asking for 4 must be reported just once, though the player
    // goes on being drawn.
    EXPECT_EQ(show({Sample, 4}).getCollisionBox(), (Rect{10, 20, 40, 40}));
    step();
    EXPECT_EQ(platform.graphics.getQuads().size(), 1);
    EXPECT_THAT(missingThings(), ElementsAre("action sample 4"));
}

TEST_F(FramePlayer, OutlinesItsBoxesWhileAsked) {
    // Stopped, so that the boxes stay those of the first sequence.
    BaseAniPlayer& player = *show({Sample, 0, 0, true, AniPlayState::Stop}).getPlayer();
    player.setShowColAtkBoxRect(true);
    player.setFlippedX(true);
    render();
    // The collision box spans 10 to 50 across and 20 to 60 up. Flipped, its far edge is at 100 -
    // 50, and 40 is halfway up that edge.
    EXPECT_THAT(pixelAt({100 - 50, 600 - 40}), looksLike({0, 255, 0}));
    player.setShowColAtkBoxRect(false);
    render();
    EXPECT_THAT(pixelAt({100 - 50, 600 - 40}), looksLike(kBlack));
}

TEST_F(FramePlayer, WithoutSelfUpdateTicksOnlyWhenToldAndNotPaused) {
    AniPlayer& animation = show({Sample, 0, 0, false, AniPlayState::Loop, AniPlayType::Backward});
    BaseAniPlayer& player = *animation.getPlayer();
    // Going backward the player starts at sequence 3, and three frames of the scene must not move
    // it.
    step(3);
    EXPECT_EQ(player.getSequenceID(), 3);
    animation.setVisible(false);
    // One call is one tick even with no time passed. Being hidden does not stop it until
    // pauseWhenParentHidden is set.
    animation.update(0);
    EXPECT_EQ(player.getSequenceID(), 2);
    player.pauseWhenParentHidden = true;
    animation.update(0);
    EXPECT_EQ(player.getSequenceID(), 2);
}

TEST_F(FramePlayer, ClonesWhereItStands) {
    BaseAniPlayer& player = *show({Sample}).getPlayer();
    player.setSequenceID(2);
    // The flip and the suit differ from those of a new player, so a copy made from the id alone
    // would fail.
    player.setFlippedX(true);
    player.setSuitChange(0, 1);
    const BaseAniPlayer& copy = *player.clone(true);
    EXPECT_EQ(copy.getAnimationID(), player.getAnimationID());
    EXPECT_TRUE(copy.isFlippedX());
    EXPECT_EQ(copy.getSuitChangeID(0), 1);
}

TEST_F(FramePlayer, TakesOtherDataInTheNextPassUnlessALaterResetOvertakesIt) {
    AniPlayer& animation = show({Sample});
    // A reference to the player's own id, so it follows each reset.
    const AnimationID& shown = animation.getPlayer()->getAnimationID();
    animation.resetAnimation({Other, 1});
    // A reset to another class waits for the next pass, while one within the class applies at
    // once. It must also cancel the waiting one, or Other would appear after the step.
    animation.resetAnimation({Sample, 3});
    EXPECT_EQ(shown, (AnimationID{Sample, 3}));
    step();
    EXPECT_EQ(shown, (AnimationID{Sample, 3}));

    animation.resetAnimation({Other, 1});
    EXPECT_EQ(shown.classIndex, Sample);
    step();
    EXPECT_EQ(shown, (AnimationID{Other, 1}));
    EXPECT_EQ(platform.graphics.getQuads().size(), 7); // The eighth is off screen.
}

TEST_F(FramePlayer, MayRemoveItselfFromItsOwnCallback) {
    // A weak pointer, as a strong one held by the callback would keep the player alive through
    // itself.
    const Weak<AniPlayer> animation = &show({Sample, 0, 0, true, AniPlayState::Once});
    animation->setPlayOverFunction([animation](void*) {
        // Replaces the callback while it is running, then asks for other data and removes the
        // player. What the player still needs after the call must outlive all three.
        animation->setPlayOverFunction({});
        animation->resetAnimation({Other});
        animation->removeFromParent();
    });
    // The four sequences take 3 + 1 + 1 + 1 = 6 ticks, so the end is reached within 8 steps.
    step(8);
    EXPECT_EQ(animation, nullptr);
}

TEST_F(FramePlayer, ReadsAFileOnceButLooksAgainForOneThatWasMissing) {
    show({Sample});
    std::filesystem::remove(folder.pathOf("ANIMATION/sample.actor"));
    // With the file gone, this can succeed only with data kept from the first reading.
    EXPECT_NE(AniPlayer::create("sample", 0), nullptr);

    EXPECT_EQ(AniPlayer::create("late", 0), nullptr);
    // A failed reading must not be remembered, or the file would still count as missing now that
    // it exists.
    writeFile("ANIMATION/late.actor", sampleActor());
    EXPECT_NE(AniPlayer::create("late", 0), nullptr);
    EXPECT_THAT(missingThings(), ElementsAre("animation late"));
}

TEST_F(FramePlayer, SurvivesAFileThatIsCutOrSpoiltAnywhere) {
    const auto play = [&](const std::string& name, const Bytes& bytes) {
        writeFile("ANIMATION/" + name + ".actor", bytes);
        scene().removeAllChildren();
        for (int action = 0; action < 4; ++action) {
            scene().addChild(AniPlayer::create(name, action));
        }
        step(7);
    };
    const Bytes whole = sampleActor();
    for (std::size_t place = 1; place < whole.size(); ++place) {
        log.clear();
        // Every place gets its own name, since a file that has been read is not read again under
        // the same name.
        const std::string cut = "cut" + std::to_string(place);
        play(cut, {whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(place)});
        // Four players are made from each cut file, but it must be logged only once.
        EXPECT_THAT(logLines(), Contains(HasSubstr(cut + ".actor")).Times(1));

        Bytes spoilt = whole;
        // Flips the upper four bits, so that a count of 2 becomes 0xF2, or 242. Such a file may
        // still be readable, so the test asks only that playing it does not crash.
        spoilt[place] ^= 0xF0;
        play("spoilt" + std::to_string(place), spoilt);
    }
}

TEST_F(FramePlayer, LogsAFileThatRefersToWhatItLacks) {
    Bytes bytes = sampleActor();
    // The file ends with a count and an angle of two bytes each and three values of four bytes, 16
    // bytes in all. The low byte of the count comes second and is thus 15 from the end. Clearing
    // it leaves no transforms, while frame 3 still refers to transform 0. A change to the end of
    // sampleActor() changes this number.
    constexpr std::size_t kTransformCountFromEnd = 15;
    bytes[bytes.size() - kTransformCountFromEnd] = 0;
    InputStream stream(bytes, "no-transforms");
    AnimationData().initWithStream(stream);
    EXPECT_THAT(logLines(), ElementsAre(HasSubstr("no-transforms")));
}

TEST_F(FramePlayer, ShowsWhatTheCompilerBaked) {
    AniPlayer* flag = AniPlayer::create("flag", 0);
    ASSERT_NE(flag, nullptr);
    flag->setPosition(100, 600);
    scene().addChild(flag);
    EXPECT_EQ(flag->getCollisionBox(), (Rect{10, 20, 40, 40}));
    EXPECT_EQ(flag->getPlayer()->getKeyFrameCustomData(7), 20);
    render();
    // Two points on either side of x = 200 show where red meets blue, and so that the image is
    // neither shifted nor mirrored.
    EXPECT_THAT(pixelAt({205, 560}), looksLike(kRed));
    EXPECT_THAT(pixelAt({195, 560}), looksLike(kBlue));
    EXPECT_THAT(logLines(), IsEmpty());
}

} // namespace
} // namespace varnCore
