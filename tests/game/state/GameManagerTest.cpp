/*
 * Tests the game's shared state: flags, audio channels, goal icons, delayed calls, the screen
 * shake and the blank backgrounds. Every test gets a fresh manager on which init() has not run, so
 * those that need stored values call it themselves. Settings outlive restart(), and a second
 * manager initialised afterwards shows what a new launch reads.
 */
#include "game/state/GameManager.h"

#include "engine/base/Settings.h"
#include "game/state/Sounds.h"
#include "tests/support/EngineTest.h"
#include "varnCore/component/animation/AniPlayer.h"

namespace varn {
namespace {

using namespace engine;
using namespace ::testing;

class Blackboard : public support::EngineTest {
protected:
    // Initialises a manager of its own, so it reports what the settings hold at that moment rather
    // than the state of the game member.
    static std::vector<std::string> flagsSetAtLaunch() {
        GameManager launched;
        launched.init();
        std::vector<std::string> keys;
        for (const auto& [key, value] : launched.getFlags()) {
            if (value) {
                keys.push_back(key);
            }
        }
        return keys;
    }

    GameManager game;
};

TEST_F(Blackboard, KeepsStoredFlagsAcrossARestartAndForgetsTheRest) {
    EXPECT_THAT(flagsSetAtLaunch(),
                UnorderedElementsAre("firstInSmallGame", "twentyLevelAds", "tenLevelAds"));
    game.init();
    EXPECT_THAT(game.getFlags(), SizeIs(25));
    game.setFlag(flag::kGameWin, true);
    game.setFlag(flag::kIsOutSixLevel, true);
    game.setFlag(flag::kTenLevelAds, false);
    EXPECT_TRUE(game.getFlag("gameWin"));
    // This flag is named isOutSixLevel but stored under isOutSix, and the stored key is no flag
    // name, so it reads false.
    EXPECT_FALSE(game.getFlag("isOutSix"));

    restart();
    EXPECT_TRUE(settings().getBool("isOutSix", false));
    EXPECT_THAT(flagsSetAtLaunch(),
                UnorderedElementsAre("firstInSmallGame", "twentyLevelAds", "isOutSixLevel"));
}

TEST_F(Blackboard, AChannelThatIsOffAtLaunchKeepsTheFirstVolume) {
    writeFile("music/mapBgm.mp3", "sound");
    writeFile("music/bomb.mp3", "sound");
    // The stored value is inverted: true means that the channel is off, so musicItem reads false
    // below once music is on.
    settings().setBool("musicItem", true);
    game.init();
    EXPECT_THAT(platform.audio.getPreloaded(), Contains(EndsWith("music/bomb.mp3")));
    playEffect("bomb");
    playMusic(Music::Map);
    EXPECT_EQ(platform.audio.getSounds().at(0).volume, 0.5F);
    // Music that is off still starts, but at volume 0; switching it on raises the volume to 0.3.
    EXPECT_EQ(platform.audio.getMusic()->volume, 0);

    setMusicOn(true);
    setSoundOn(false);
    playEffect("bomb");
    EXPECT_EQ(platform.audio.getMusic()->volume, 0.3F);
    EXPECT_EQ(platform.audio.countPlays("music/bomb.mp3"), 1);
    EXPECT_FALSE(settings().getBool("musicItem", true));
    EXPECT_TRUE(settings().getBool("soundItem", false));
}

TEST_F(Blackboard, GivesGoalIconsByObjectCode) {
    // Codes may share an action, as 1121 and 1971 do with 12.
    const std::pair<int, int> kActions[] = {{1104, 3},  {1206, 11}, {1121, 12}, {1971, 12},
                                            {1504, 16}, {1151, 27}, {1906, 35}, {1403, 45},
                                            {1413, 49}, {1946, 61}, {2105, 65}, {2215, 72}};
    for (const auto& [code, action] : kActions) {
        const varnCore::AniPlayer* icon = GameManager::getTargetAni(code);
        ASSERT_NE(icon, nullptr) << code;
        EXPECT_EQ(icon->getPlayer()->getActionID(), action) << code;
    }
    for (const int code : {0, 1107, 1124, 1505, 1603, 1704, 1952, 2101}) {
        EXPECT_EQ(GameManager::getTargetAni(code), nullptr) << code;
    }
}

TEST_F(Blackboard, ADelayedCallGoesWithItsNode) {
    std::string calls;
    Node* removed = add<Node>();
    GameManager::doDelayFuction(add<Node>(), 1.5F, [&] { calls += "kept"; });
    GameManager::doDelayFuction(removed, 1.5F, [&] { calls += "removed"; });
    // Both calls fall due at 1.5 seconds, so neither has run when one node goes at 1 second.
    stepSeconds(1);
    removed->removeFromParent();
    EXPECT_EQ(calls, "");
    stepSeconds(1);
    EXPECT_EQ(calls, "kept");
}

TEST_F(Blackboard, AShakeEndsWhereItBegan) {
    Node* node = add<Node>();
    node->setPosition(100, 200);
    GameManager::shakeScreen(node);
    step();
    EXPECT_GT(node->getPosition().y, 205);
    step(3);
    EXPECT_LT(node->getPosition().x, 95);
    // With the frames above this makes fifteen, by which the shake has finished and left no action
    // behind.
    step(11);
    EXPECT_THAT(node->getPosition(), support::isNear({100, 200}));
    EXPECT_EQ(node->getActionCount(), 0);
}

TEST_F(Blackboard, ClearingControlEmptiesTheBackgroundsThatStillExist) {
    game.clearControl();
    Node* big = add<Node>();
    Node* small = add<Node>();
    big->addChild(create<Node>());
    game.setTwoBlankBg(big, small);
    game.setFlag(flag::kIsBuyItem, true);
    game.setFlag(flag::kIsCloseUseItem, true);
    // The manager must not hold on to a background that has gone: it reads as null afterwards,
    // while big merely loses its child.
    small->removeFromParent();
    step();

    game.clearControl();
    EXPECT_EQ(game.getBlankBgSmall(), nullptr);
    EXPECT_THAT(big->getChildren(), IsEmpty());
    EXPECT_THAT(game.getFlags(), Each(Pair(_, false)));
}

} // namespace
} // namespace varn
