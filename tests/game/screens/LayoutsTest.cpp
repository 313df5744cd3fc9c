/*
 * Guards the agreement between the game's code and its screen layouts. A table lists, for each
 * screen, the element names grouped by the kind of control they must be, and one test asks the UI
 * manager to create each of them as that kind. A failure names the screen and the element.
 */
#include "tests/game/support/GameScreenTest.h"
#include "varnCore/component/ui/UIManager.h"
#include "varnCore/component/ui/buttons/UIButton.h"
#include "varnCore/component/ui/buttons/UICheckBox.h"
#include "varnCore/component/ui/pictures/UIProgressBar.h"
#include "varnCore/component/ui/text/UILabelFNT.h"

#include <sstream>

namespace varn {
namespace {

using namespace varnCore;

// Each string holds element names separated by spaces. An empty one yields no words and so checks
// nothing, which lets a row leave out the kinds it lacks.
struct Layout {
    const char* screen;
    const char* others = "";
    const char* buttons = "";
    const char* labels = "";
    const char* bars = "";
    const char* checkBoxes = "";
};

// The same name may be a different kind on another screen: tb3 is a label on "target" but a
// progress bar on "stage". A name under the first list only has to exist as some UIBase.
const Layout kLayouts[] = {
    {"start", "or3"},
    {"map", "tb1 or24 or32", "bt1 bt4 bt5 bt9 or4", "tb4 tb5 tb7 tb9 tb10"},
    {"target2", "tb9 or5 or6 or7 or8 or9 or10 or11 or14 or21 or22 or23 or24 or25 or26 or27 or29 or30 mascot",
     "bt1 bt2 bt3", "tb1 tb2 tb3 tb4 tb5 tb6 tb7 tb8 tb11 tb12 tb13 tb14 tb15 tb17"},
    {"stage",
     "display tb1 tb5 or3 or4 or5 or6 or14 or15 or17 or21 or22 or23 or24 or25 or26 or27 or28 or32 or37 or45 "
     "or46",
     "bt1 bt2 bt3", "tb2 tb12 tb13 tb14 tb15 tb16 tb17 tb18", "tb3 or39"},
    {"target", "tb1 or3 or4 or5 or6 or9", "", "tb2 tb3 tb4 tb5"},
    {"UseItem", "hint or2", "", "tb1"},
    {"teach 3", "or7", "bt1"},
    {"option2", "", "bt4", "", "", "bt2 bt3"},
    {"victory2", "or2"},
    {"victory", "or14 or22", "bt1 bt2", "tb1"},
    {"fail", "or10 or11 or12 or14", "bt1 bt2 bt3"},
    {"tili", "or3 or4 or5 or6 or9 or10 or11 or12", "bt1 bt2", "tb2", "tb1"},
    {"option", "", "bt2", "", "", "bt3 bt4"},
    {"ifRate", "", "bt1 bt3"},
    {"rate", "", "bt1"},
    {"gameMain", "", "bt1 bt2", "tb2"},
    {"game1", "or3", "bt1 bt2", "tb1"},
    {"victory1", "or4", "bt1", "tb1"},
    {"pause", "", "bt1"},
    {"enegry", "or5"},
};

template <class Element>
void expectAll(const char* screen, const char* names) {
    // Only the element names are split at spaces; the screen name is passed on whole, so "teach 3"
    // works.
    std::istringstream words(names);
    for (std::string name; words >> name;) {
        // An expectation rather than an assertion, so one run reports all the elements that are
        // missing.
        EXPECT_NE(UIManager::getInstance()->createUIControlByName<Element>(screen, name, false), nullptr)
            << screen << ' ' << name;
    }
}

using Layouts = support::GameScreenTest;

// The game skips an element that is missing or of another kind, and says nothing.
TEST_F(Layouts, HoldEveryElementThatTheGameLooksFor) {
    for (const Layout& layout : kLayouts) {
        expectAll<UIBase>(layout.screen, layout.others);
        expectAll<UIButton>(layout.screen, layout.buttons);
        expectAll<UILabelFNT>(layout.screen, layout.labels);
        expectAll<UIProgressBar>(layout.screen, layout.bars);
        expectAll<UICheckBox>(layout.screen, layout.checkBoxes);
    }
}

} // namespace
} // namespace varn
