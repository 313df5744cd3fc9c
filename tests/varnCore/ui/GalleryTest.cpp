/*
 * Opens one large form on several display shapes, with and without a notch, and uses it as a
 * player would. One test checks placement, typing, tabs, scrolling and two sticks at once, and
 * then that nothing was logged or reported missing. The other reads pixels and checks that a
 * dialog darkens the form and keeps touches from it. The fixture prepares display, notch and
 * screen class before showing the form, because its layout and behaviour depend on them.
 */
#include "ScreenTest.h"
#include "engine/base/Log.h"
#include "engine/widgets/TextInput.h"
#include "varnCore/component/ui/buttons/UIMultiLayerCheckBoxGroup.h"
#include "varnCore/component/ui/controllers/ControlManager.h"
#include "varnCore/component/ui/pictures/UIProgressBar.h"
#include "varnCore/component/ui/text/UIEditBox.h"
#include "varnCore/component/ui/text/UILabelFNT.h"

#include <cstdlib>
#include <set>
#include <typeindex>

namespace varnCore {
namespace {

using namespace engine;
using support::isNear;
using support::looksLike;

struct Display {
    const char* name;
    Size pixels;
};

// The design area has a height to width ratio of 1.78. Phone and TallPhone reach it and keep the
// design width; ShortPhone at 1.6 and Pad at 1.33 keep the design height, so both branches of
// `useDisplay` are covered.
constexpr Display kDisplays[] = {
    {"Phone", {720, 1280}}, {"ShortPhone", {800, 1280}}, {"TallPhone", {720, 1560}}, {"Pad", {768, 1024}}};

class GalleryScreen : public CreateSimpleT<GalleryScreen, UICustomBase> {
public:
    explicit GalleryScreen(CustomControlCreateFuncParameters&& parameters) {
        initWith(parameters);
        // The visible effect of a tap on "add": the first test reads the 150 back from the label.
        onTap("add", [this] {
            setText("score", 150);
            find<UIProgressBar>("health")->setPercent(40, false);
        });
    }
};

/// Set BRIMBALU_SHOTS to a folder to have the pictures saved there.
class Gallery : public ScreenTest, public testing::WithParamInterface<std::tuple<Display, bool>> {
protected:
    Gallery() {
        // Comes first because it restarts on the new display, and what follows must apply to that
        // one.
        useDisplay(std::get<Display>(GetParam()).pixels);
        ui().setNotchQuery(hasNotch);
        ui().registerScreen<GalleryScreen>("gallery");
        ControlManager::getInstance()->setControlCounts(2, 0);
        show("gallery");
        // Lets the form finish arriving, so that positions are final and touches are accepted.
        stepSeconds(0.5F);
    }

    static bool hasNotch() { return std::get<bool>(GetParam()); }
    static UIBase& page() { return *get<UIMultiLayerCheckBoxGroup>("tabs").getCurrentLayer(); }

    void look(const std::string& moment) {
        // Renders even when no folder is set, since the pixel checks read the picture made here.
        const Image& picture = render();
        if (const char* shots = std::getenv("BRIMBALU_SHOTS")) {
            // The name joins moment and display, as in "open-PadWithNotch.png", so runs do not
            // overwrite each other. `nameOf` wants an index too but does not read it, hence the 0.
            picture.savePng(
                formatText("%s/%s-%s.png", shots, moment.c_str(), nameOf({GetParam(), 0}).c_str()));
        }
    }

public:
    static std::string nameOf(const testing::TestParamInfo<ParamType>& info) {
        return std::get<Display>(info.param).name +
               std::string(std::get<bool>(info.param) ? "WithNotch" : "");
    }
};

void collectTypes(const UIBase& father, std::set<std::type_index>& types) {
    for (const UIBase* element : father.getElements()) {
        // An element that stands for a whole form is left out itself, but the walk still goes into
        // it, so what it holds is counted. The set keeps each dynamic type once.
        if (!element->standsForWholeForm()) {
            types.emplace(typeid(*element));
        }
        collectTypes(*element, types);
    }
}

TEST_P(Gallery, HoldsEveryTypeAndAnswersRealTouches) {
    const Size screen = view().getDesignSize();
    // The header sits 45 below the top edge, and 70 lower with a notch. The badge and the unfold
    // box are measured from the screen edges, so they follow the display's shape.
    EXPECT_THAT(centreOf("header"),
                isNear({screen.width / 2, screen.height - (hasNotch() ? 115.0F : 45.0F)}));
    EXPECT_THAT(centreOf("badge"), isNear(screen.toVec2() - 40.0F));
    EXPECT_THAT(centreOf("unfold"), isNear({screen.width - 50, 50}));

    tapOn("add");
    tapOn("name");
    // The tap before this gives the field the focus; text fed without it would have no field to go
    // to.
    director().getInput().feedText("Pup");
    pressKey(Key::Enter);
    tapOn("tab2");
    step(10);
    EXPECT_EQ(get<UILabelFNT>("score").getString(), "150");
    EXPECT_EQ(get<UIEditBox>("name").getTextInput()->getText(), "Pup");

    // Belongs to the page opened by "tab2", so it can be found only after that tap.
    UIBase& item = *page().find("item3");
    const Vec2 before = centreOf(item);
    listenTo(item);
    tap(before);
    drag(before, before - Vec2(150, 0));
    // The tap clicks. The drag scrolls the list under the finger, so its press ends in a cancel.
    EXPECT_EQ(heard, "BEBC");
    EXPECT_LT(centreOf(item).x, before.x - 100);

    // Two fingers with different ids hold both sticks at the same time; the first pulls straight
    // right, which is 90 degrees.
    touch(TouchPhase::Began, centreOf("body") + Vec2(-140, -330), 1);
    touch(TouchPhase::Began, centreOf("body") + Vec2(200, -270), 2);
    step(5);
    EXPECT_EQ(ControlManager::getInstance()->getJoyState(0, ControlState::Holding).degree, 90);
    EXPECT_TRUE(ControlManager::getInstance()->getJoyState(1, ControlState::Holding).set);
    look("touched");

    std::set<std::type_index> types;
    collectTypes(*ui().getRunningForm(), types);
    // Has to be raised when the gallery gets an element of a new type, and lowered when it loses
    // the last one of a type.
    EXPECT_EQ(types.size(), 23);
    EXPECT_THAT(missingThings(), testing::IsEmpty());
    EXPECT_THAT(logLines(), testing::IsEmpty());
}

TEST_P(Gallery, DrawsToEveryEdgeAndIsShutOffByADialog) {
    const Vec2 edge{2, view().getDesignSize().height / 2};
    look("open");
    // Taken before the dialog opens, to be compared with the same point afterwards.
    const Color ground = pixelAt(edge);
    EXPECT_GT(ground.b, 120);
    // The first point is about 22 from the centre and shows the bright picture; the second, about
    // 54 away, already lies outside it.
    EXPECT_GT(pixelAt(centreOf("porthole") + Vec2(20, -10)).b, 200);
    EXPECT_LT(pixelAt(centreOf("porthole") + Vec2(50, -20)).b, 150);

    listenTo(get("add"));
    tapOn("menu");
    step();
    look("dialog");
    // The dialog dims what is behind it to 102 / 255 = 0.4 of its brightness, so a blue of 150
    // would become 60.
    EXPECT_THAT(pixelAt(edge), looksLike(modulate(ground, {102, 102, 102, 255})));
    // This tap leaves the dialog open, while the next one closes it. Neither reaches the button
    // underneath, as the empty `heard` shows.
    tap(centreOf("body") + Vec2(150, 0));
    EXPECT_NE(ui().getTopPopUpForm(), nullptr);
    tapOn("add");
    step();
    EXPECT_EQ(ui().getTopPopUpForm(), nullptr);
    EXPECT_EQ(heard, "");
}

// Four displays, each with and without a notch, make eight runs of every test above.
INSTANTIATE_TEST_SUITE_P(On, Gallery, testing::Combine(testing::ValuesIn(kDisplays), testing::Bool()),
                         Gallery::nameOf);

} // namespace
} // namespace varnCore
