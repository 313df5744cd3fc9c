/*
 * Goes through the title screen, the settings dialog "option" and the two prompts "ifRate" and
 * "rate". The tests press buttons by screen and name, wait for a dialog to come or go, and then
 * compare the list of pop-ups with stored flags and host calls. Some rely on what an earlier visit
 * stored: the answer given at level 10 decides what level 20 shows.
 */
#include "game/screens/ScreenTools.h"
#include "game/state/GameManager.h"
#include "tests/game/support/MapTest.h"
#include "varnCore/component/core/SoundManager.h"
#include "varnCore/component/ui/buttons/UICheckBox.h"

namespace varn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Menus : public support::MapTest {
protected:
    void openSettings() {
        press("map", "bt1");
        awaitPopUp("option");
    }

    std::size_t countRatings() const { return platform.host.getCallsOf("rate").size(); }
};

TEST_F(Menus, TheTitleHopsOnceTheActionsHaveBeenRead) {
    const engine::Node& title = element("start", "or3");
    // The resting height has to be read before any time passes. The title is at least 20 higher
    // after 0.4 seconds and back at rest after 1.0.
    const float rest = title.getPosition().y;
    stepSeconds(0.4F);
    EXPECT_GT(title.getPosition().y, rest + 20);
    stepSeconds(0.6F);
    EXPECT_NEAR(title.getPosition().y, rest, 0.1);
}

TEST_F(Menus, TheSettingsSwitchMusicAndSoundApart) {
    const varnCore::SoundManager& sounds = *varnCore::SoundManager::getInstance();
    // A stored musicItem means silence: the box starts checked, and pressing it clears the flag
    // and lets the music play. soundItem is stored by its own button and leaves musicItem alone.
    visit(reached(3, {{"musicItem", 1}}));
    openSettings();
    EXPECT_TRUE(dynamic_cast<varnCore::UICheckBox&>(element("option", "bt3")).isChecked());
    press("option", "bt3");
    EXPECT_TRUE(sounds.isMusicCanPlay());
    EXPECT_FALSE(isStored("musicItem") || isStored("soundItem"));
    press("option", "bt4");
    EXPECT_TRUE(isStored("soundItem"));
    EXPECT_FALSE(isStored("musicItem"));
}

TEST_F(Menus, TheSettingsLeadToTheRatingPromptAndBack) {
    visit(reached(3));
    openSettings();
    // The second value is the running total of ratings. bt2 comes first and leaves it at 0; bt1
    // then makes it 1, although it is pressed twice.
    for (const auto& [button, ratings] : {std::pair{"bt2", 0U}, std::pair{"bt1", 1U}}) {
        press("option", "bt2");
        awaitPopUp("rate");
        press("rate", button);
        press("rate", button);
        stepSeconds(0.5F);
        EXPECT_EQ(countRatings(), ratings);
        EXPECT_THAT(popUps(), ElementsAre("option"));
    }
}

TEST_F(Menus, OnlyAPlayerWhoLikesTheGameIsAskedToRateIt) {
    for (const auto& [answer, other, likes] :
         {std::tuple{"bt3", "bt1", false}, std::tuple{"bt1", "bt3", true}}) {
        visit(justReached(10));
        awaitPopUp("ifRate");
        press("ifRate", answer);
        // The first answer has to stand. The other button is pressed while the dialog is still
        // closing, and the flag is stored only after that.
        press("ifRate", other);
        EXPECT_FALSE(isStored("tenLevelIsLike"));
        stepSeconds(0.5F);
        EXPECT_EQ(isStored("tenLevelIsLike"), likes);
        EXPECT_THAT(popUps(), IsEmpty());

        // This profile does not name tenLevelIsLike, so the answer from level 10 must outlast the
        // visit.
        visit(justReached(20));
        awaitArrival();
        EXPECT_THAT(popUps(), ElementsAre(likes ? "rate" : "target2"));
    }
}

TEST_F(Menus, ARestartAtAPromptDoesNotChargeForTheLevelAgain) {
    for (const auto& [level, prompt] : {std::pair{10, "ifRate"}, std::pair{20, "rate"}}) {
        visit(justReached(level, {{"tenLevelIsLike", 1}}));
        awaitPopUp(prompt);
        relaunch();
        // Leaves time for a second charge to show; the power has to stay at 4. The tap after that
        // must open the level without the prompt.
        stepSeconds(5);
        EXPECT_EQ(runData().getPower(), 4);
        tapLevel(level);
        EXPECT_THAT(popUps(), ElementsAre("target2"));
    }
}

TEST_F(Menus, DialogsKeepTouchesFromTheMapUntilTheyAreClosed) {
    visit(reached(3));
    for (const auto& [dialog, close] : {std::pair{"option", "bt1"}, std::pair{"ifRate", "bt3"},
                                        std::pair{"rate", "bt2"}, std::pair{"enegry", "bt1"}}) {
        popUp(dialog);
        awaitPopUp(dialog);
        press("map", "bt1");
        EXPECT_THAT(popUps(), ElementsAre(dialog));
        press(dialog, close);
        stepSeconds(0.5F);
        EXPECT_THAT(popUps(), IsEmpty());
    }
    // After the last dialog the same map button has to work again, which shows that touches are no
    // longer held back.
    openSettings();
}

} // namespace
} // namespace varn
