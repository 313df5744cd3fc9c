#pragma once

#include "tests/game/support/BoardTest.h"
#include "varnCore/component/ui/UIBase.h"

#include <ostream>

namespace support {

struct Display {
    const char* name;
    engine::Size frame;
    bool hasNotch = false;

    friend std::ostream& operator<<(std::ostream& out, const Display& display) { return out << display.name; }
};

inline constexpr Display kPhone{"Phone", {720, 1280}};
inline constexpr Display kTallPhone{"TallPhone", {1080, 2340}};
inline constexpr Display kPad{"Pad", {1536, 2048}};

/// The shapes that every screen must suit.
inline constexpr Display kDisplays[] = {
    kPhone,
    kTallPhone,
    {"NotchedPhone", {1080, 2160}, true},
    {"ShortPhone", {800, 1280}},
    kPad,
    {"NotchedPad", {1536, 2048}, true},
};

/// The real game, worked through its screens:
///
///     press("stage", "bt1");
///     EXPECT_THAT(popUps(), ElementsAre("option2"));
class GameScreenTest : public BoardTest {
protected:
    void launchOn(const Display& display);

    /// Of a popup or of the running screen. Throws when there is none.
    static varnCore::UIBase& element(const std::string& screen, const std::string& name);
    static std::string textOf(const std::string& screen, const std::string& label);

    static engine::Vec2 placeOf(const engine::Node& node) { return node.convertToWorldSpace({0, 0}); }

    /// The first child of that class; null for none.
    template <class T>
    static T* childOf(const engine::Node& parent) {
        for (engine::Node* child : parent.getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) {
                return found;
            }
        }
        return nullptr;
    }

    /// The action of the element's frame animation.
    static int actionOf(const engine::Node& element);

    /// What the element's skeleton plays; empty when it has none.
    static std::string animationOf(const engine::Node& element);

    static bool isRunning(const std::string& screen);
    static bool isLoading();
    static int runningTutorial();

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
