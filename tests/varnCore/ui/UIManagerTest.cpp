/*
 * Follows forms and pop-ups through the manager: how they are built, replaced, looked up, removed
 * and refreshed. Forms shown by name are kept and shown again, while pop-ups are built anew and
 * stacked. Removal and refresh take effect in two stages, so many tests read the state once before
 * a step and once after it.
 */
#include "ScreenTest.h"
#include "varnCore/component/ui/BaseScene.h"
#include "varnCore/component/ui/buttons/UIButton.h"
#include "varnCore/component/ui/text/UILabelBase.h"

namespace varnCore {
namespace {

using namespace engine;
using testing::ElementsAre;
using Forms = ScreenTest;

// Writes the number of taps into a caption, so that a test can see that this class, and not a
// plain form, was built. The handler for "bt1" fails the test if it runs, as that element is no
// button.
class CountingScreen : public CreateSimpleT<CountingScreen, UICustomBase> {
public:
    explicit CountingScreen(CustomControlCreateFuncParameters&& parameters) {
        initWith(parameters);
        onTap("bt2", [this] { setText("bt2.caption", ++taps); });
        onTap("bt1", [] { FAIL() << "not a button"; });
    }

    int taps = 0;
};

TEST_F(Forms, AreBuiltOnceAndTakeTurns) {
    UIBase& first = show("nested");
    UIBase& second = show("other");
    EXPECT_TRUE(first.find("outer")->hasAction(UIBase::kOutActionTag));

    EXPECT_EQ(&show("nested"), &first);
    EXPECT_TRUE(first.find("outer")->hasAction(UIBase::kEnterActionTag));
    EXPECT_TRUE(second.find("thing")->hasAction(UIBase::kOutActionTag));
    EXPECT_TRUE(second.find("ground")->hasAction(UIBase::kOutActionTag));
    // A name without a screen leaves the running form in place, and that is still "nested".
    EXPECT_EQ(&show("absent"), &first);
    EXPECT_EQ(ui().getMainFormLayer()->getChildren().size(), 2);

    // With its entry gone from the map, the next show has to build the form again.
    ui().removeExistFormFromMapByName("other", UIManager::kEveryLayer);
    EXPECT_NE(&show("other"), &second);
}

TEST_F(Forms, AreBuiltByTheirScreenClass) {
    ui().registerScreen<CountingScreen>("nested");
    EXPECT_EQ(show("nested").getChildren().size(), 1);
    stepSeconds(1);
    tapOn("bt2");
    EXPECT_EQ(get<UILabelBase>("bt2.caption").getString(), "1");
    EXPECT_EQ(ui().getFormByName<CountingScreen>("nested", UIManager::kEveryLayer)->taps, 1);
    // A form of that name exists, but the wrong class or the wrong layer gives null.
    EXPECT_EQ(ui().getFormByName<UIButton>("nested"), nullptr);
    EXPECT_EQ(ui().getFormByName("nested", 1), nullptr);
}

TEST_F(Forms, LetAClassStandInForOneElement) {
    ui().registUICustomControlCreateFunc("nested", "bt2", [](CustomControlCreateFuncParameters&& parameters) {
        // The constructor takes an rvalue, so it is given a temporary copy. Nothing is returned:
        // the test finds the new object as the father of "bt2".
        CountingScreen::create(CustomControlCreateFuncParameters(parameters));
    });
    show("nested");
    stepSeconds(1);
    tap({460, 640});
    EXPECT_NE(dynamic_cast<CountingScreen*>(get("bt2").getFather()), nullptr);
    EXPECT_EQ(get<UILabelBase>("bt2.caption").getString(), "1");
}

TEST_F(Forms, LeaveOutWhatCannotBeCreatedAndCopyElementsOnRequest) {
    EXPECT_NE(ui().createUIControlByName<UIButton>("nested", "bt2", true)->find("bt2.caption"), nullptr);
    EXPECT_EQ(ui().createUIControlByName<UIButton>("nested", "bt2", false)->find("bt2.caption"), nullptr);
    EXPECT_EQ(ui().createUIControlByName<UIButton>("nested", "bt1", true), nullptr);
    EXPECT_EQ(ui().createUIControlByName<UIBase>("nested", "absent", true), nullptr);
    EXPECT_NE(ui().createUIControlBySourceControlType(99, "nested", "bt1", {}), nullptr);

    // This type now yields null. "bt2" drops out together with its caption, and two of the three
    // elements in "outer" remain.
    ui().registerUIControlCreateFunc(1, [](auto&&...) { return nullptr; });
    EXPECT_EQ(show("nested").find("bt2.caption"), nullptr);
    EXPECT_EQ(get("outer").getElements().size(), 2);
}

TEST_F(Forms, PopUpsLeaveTheStackAtOnceAndTheSceneLater) {
    ui().removePopUpForm();
    EXPECT_EQ(ui().popUpFormByName("absent"), nullptr);
    UIBase* lower = ui().popUpFormByName("other");
    // It is held weakly because the test asks for it after its destruction. Two pop-ups share the
    // name, and removal by name must take the upper one.
    const Weak<UIBase> upper = ui().popUpFormByName("other");
    UIBase* top = ui().popUpFormByName("nested");

    ui().removePopUpFormByName("other");
    EXPECT_THAT(ui().getPopUpForms(), ElementsAre(lower, top));
    EXPECT_TRUE(upper->isRunning());
    step();
    EXPECT_EQ(upper.get(), nullptr);
    ui().removePopUpForm();
    EXPECT_EQ(ui().getTopPopUpForm(), lower);
}

TEST_F(Forms, ThatAreGoneAreNeverHandedOut) {
    show("nested").removeFromParent();
    UIBase* popup = ui().popUpFormByName("other");
    // This pop-up leaves without the manager being told, so the manager has to pass over it when
    // asked for the top one.
    ui().popUpFormByName("other")->removeFromParent();
    EXPECT_EQ(ui().getTopPopUpForm(), popup);
    ui().removePopUpForm();
    step();
    EXPECT_EQ(ui().getRunningForm(), nullptr);
    EXPECT_TRUE(show("nested").isRunning());

    ui().popUpFormByName("other");
    step();
    ui().removePopUpForm();
    // Without a stage there is nothing to put a pop-up on, so even a known name gives null below.
    director().clearStage();
    releaseFrameObjects();
    step();
    EXPECT_EQ(ui().getFormByName("nested"), nullptr);
    EXPECT_EQ(ui().popUpFormByName("other"), nullptr);
}

TEST_F(Forms, OfTheOldSceneAreForgottenByANewOne) {
    UIBase& form = show("nested");
    ui().popUpFormByName("other");
    ui().registerUIRefreshFunctionWithName("coins", &form, [] { FAIL(); });
    // Creating the scene is enough to forget the old forms; it does not have to run. The refresh
    // function of the old form must go too, or the call below would fail the test.
    EXPECT_EQ(BaseScene::create()->getContentSize(), Size{});
    EXPECT_EQ(ui().getFormByName("nested"), nullptr);
    EXPECT_EQ(ui().getTopPopUpForm(), nullptr);
    EXPECT_EQ(ui().popUpFormByName("other"), nullptr);
    ui().callUIRefreshFunctionsWithName("coins");
    step();
}

TEST_F(Forms, RefreshOncePerPassWhileOnStage) {
    show("nested");
    ui().registerUIRefreshFunctionWithName("coins", &get("bt1"), [this] { heard += '1'; });
    ui().registerUIRefreshFunctionWithName("coins", &get("bt2"), [this] { heard += '2'; });
    // This owner is not on stage, so its function must not run.
    ui().registerUIRefreshFunctionWithName("coins", UIBase::create(), [] { FAIL(); });
    step();
    ui().callUIRefreshFunctionsWithName("coins");
    // Both calls are answered by a single run in the next pass, which adds "12". After "bt1" has
    // left, one more call adds only "2", which makes "122".
    ui().callUIRefreshFunctionsWithName("coins");
    EXPECT_EQ(heard, "");
    step();
    get("bt1").removeFromParent();
    ui().callUIRefreshFunctionsWithName("coins");
    step();
    EXPECT_EQ(heard, "122");
}

} // namespace
} // namespace varnCore
