/*
 * Checks boxes that toggle alone, act as a radio group, switch between pages as tabs, or fold
 * other elements away. The tests tap elements by name and then compare checked marks, visibility
 * and screen positions. Toggling and folding take time, so the waits between taps decide whether a
 * tap counts. Several tests measure places or fetch elements first and use them again after the
 * state has changed.
 */
#include "ScreenTest.h"
#include "varnCore/component/editorData/EditorDataManager.h"
#include "varnCore/component/ui/buttons/UICheckBox.h"
#include "varnCore/component/ui/buttons/UIMultiLayerCheckBoxGroup.h"

namespace varnCore {
namespace {

using namespace engine;
using support::isNear;

class CheckBoxes : public ScreenTest {
protected:
    /// As "010": which of prefix1, prefix2... are checked.
    static std::string checks(const std::string& prefix, int count) {
        std::string marks;
        // Names are numbered from 1, so with "size" and 3 this reads size1, size2 and size3. A
        // number without a box aborts the run inside `get`.
        for (int number = 1; number <= count; ++number) {
            marks += get<UICheckBox>(prefix + std::to_string(number)).isChecked() ? '1' : '0';
        }
        return marks;
    }
};

TEST_F(CheckBoxes, ToggleOnATapButNotWhileTheirActionRuns) {
    show("switches");
    auto& box = get<UICheckBox>("lone");
    box.getChangeDelegate() += [&](UIBase*) { heard += box.isChecked() ? '+' : '-'; };
    tapOn("lone");
    // Falls while the action of the first tap is still running and is dropped, which is why only
    // one + is heard.
    tapOn("lone");
    EXPECT_EQ(heard, "+");
    EXPECT_FALSE(box.getChildren().front()->isVisible());
    EXPECT_TRUE(box.getChildren().back()->isVisible());

    // Once the action is over, a drag off the box changes nothing and the tap unchecks it.
    // `setChecked(false)` then finds no change to report, and the last call checks the box
    // silently, so a single - is added.
    stepSeconds(1);
    drag(centreOf(box), {0, 0});
    tapOn("lone");
    box.setChecked(false);
    box.setCheckedWithoutChangeCallFunc(true);
    EXPECT_EQ(heard, "+-");
    EXPECT_TRUE(box.isChecked());
}

TEST_F(CheckBoxes, InARadioGroupCheckOnlyOne) {
    show("gallery");
    step();
    get<UICheckBox>("size3").getChangeDelegate() += note('3');
    tapOn("size1");
    EXPECT_EQ(checks("size", 3), "100");
    tapOn("size3");
    // A second tap on the checked box neither unchecks it nor reports a change, so 3 is heard
    // once.
    tapOn("size3");
    EXPECT_EQ(checks("size", 3), "001");
    EXPECT_EQ(heard, "3");
}

TEST_F(CheckBoxes, AsTabsShowOnePageAndKeepTheOthers) {
    useDisplay({720, 1600});
    UIBase& form = show("gallery");
    auto& tabs = get<UIMultiLayerCheckBoxGroup>("tabs");
    // Both pages have an element called "sheet", so each is looked up through the layer current at
    // that moment. The pointers stay usable because switching tabs hides a page and keeps it.
    const UIBase* words = tabs.getCurrentLayer()->find("sheet");
    tapOn("tab2");
    const UIBase* list = tabs.getCurrentLayer()->find("sheet");
    EXPECT_THAT(centreOf(*words), isNear({400, 710}));
    EXPECT_THAT(centreOf(*list), isNear({400, 710}));

    // Running out clears the marks, and entering again, followed by one frame, brings back the tab
    // that was chosen last and not the first one.
    form.runOutAction();
    EXPECT_EQ(checks("tab", 2), "00");
    form.runEnterAction();
    step();
    EXPECT_EQ(checks("tab", 2), "01");
    EXPECT_FALSE(words->isVisible());
    EXPECT_TRUE(list->isVisible());

    tapOn("tab1");
    EXPECT_TRUE(words->isVisible());
    EXPECT_FALSE(list->isVisible());
    form.removeFromParent();
    EXPECT_FALSE(ui().isElementSkipEnterAction("gallery-list", "gallery-list"));
}

TEST_F(CheckBoxes, ATabWhosePageIsItsOwnFormStaysEmpty) {
    show("mirror");
    EXPECT_EQ(get<UIMultiLayerCheckBoxGroup>("tabs").getCurrentLayer(), nullptr);
    EXPECT_THAT(logLines(), testing::ElementsAre("Form mirror contains itself"));
}

TEST_F(CheckBoxes, FoldAwayWhatAVariateHasUnlocked) {
    // Waits half a second after the change so that positions are read when the folding movement is
    // over.
    const auto setRank = [this](int rank) {
        EditorDataManager::getInstance()->setSystemVariateValue(1, static_cast<std::int16_t>(rank));
        stepSeconds(0.5F);
    };
    show("gallery");
    // Measured while all three are laid out, as the reference for later. At rank 1 the second is
    // hidden and the third moves up into slot 1; at rank 3 both return to their own slots.
    const Vec2 slots[] = {centreOf("extra1"), centreOf("extra2"), centreOf("extra3")};
    setRank(1);
    EXPECT_FALSE(get("extra2").isVisible());
    EXPECT_THAT(centreOf("extra3"), isNear(slots[1]));

    setRank(3);
    EXPECT_TRUE(get("extra2").isVisible());
    EXPECT_THAT(centreOf("extra2"), isNear(slots[1]));
    EXPECT_THAT(centreOf("extra3"), isNear(slots[2]));

    tapOn("unfold");
    // Comes during the movement and is ignored. Had both taps counted, the group would be unfolded
    // again at the end and "extra1" would be visible.
    tapOn("unfold");
    stepSeconds(0.5F);
    EXPECT_FALSE(get("extra1").isVisible());
    EXPECT_THAT(centreOf("extra1"), isNear(centreOf("unfold")));

    tapOn("unfold");
    stepSeconds(0.5F);
    EXPECT_TRUE(get("extra1").isVisible() && get("extra1").getEnableUserTouch());
    EXPECT_THAT(centreOf("extra1"), isNear(slots[0]));
}

} // namespace
} // namespace varnCore
