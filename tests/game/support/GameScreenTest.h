#pragma once

#include "tests/game/support/BoardTest.h"
#include "varnCore/component/ui/UIBase.h"

namespace support {

/// The real game, worked through its screens:
///
///     press("stage", "bt1");
///     EXPECT_THAT(popUps(), ElementsAre("option2"));
class GameScreenTest : public BoardTest {
protected:
    /// Of a popup or of the running screen. Throws when there is none.
    static varnCore::UIBase& element(const std::string& screen, const std::string& name);
    static std::string textOf(const std::string& screen, const std::string& label);

    /// From the bottom of the stack to its top.
    static std::vector<std::string> popUps();

    /// Taps the middle of the element, whether or not it is shown or covered.
    void press(const std::string& screen, const std::string& name);

    /// Runs until the screen has popped up, and then for as long as it takes to come to rest.
    void awaitPopUp(const std::string& screen);

    /// The first argument of each call of that host method.
    std::vector<std::string> textsSentTo(std::string_view method) const;
};

} // namespace support
