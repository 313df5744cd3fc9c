#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <string>

namespace engine {
class Node;
}

namespace varnCore {
class AniPlayer;
class UIBase;
class UICustomBase;
} // namespace varnCore

/// What several screens do alike. Each does nothing about an element that is null or missing.
namespace varn {

/// The action of "actUI" in which a unit of power flies.
inline constexpr int kHeartAction = 43;

/// An arc that bends by `bend` from the middle of the straight way.
struct Flight {
    float seconds;
    engine::Vec2 bend;
};

/// Hands a new scene to the screen manager and shows that screen in it. Gives the screen object.
varnCore::UICustomBase* runScreen(engine::Node& scene, const std::string& screen);

/// Gives the popup's form root.
varnCore::UIBase* popUp(const std::string& screen);
void removePopUp(const std::string& screen);

/// Runs a prompt's out action. A moment later it calls `then` and removes the popup.
void dismissPrompt(varnCore::UIBase& prompt, std::function<void()> then = {});

/// For a dialog that greets a new highest level: the map will not walk there again.
void acknowledgeNewLevel();

/// By way of the loading scene.
void leaveForMap();

void setShown(engine::Node* node, bool shown);
void discard(engine::Node* node);

/// Starts that action from its beginning.
void showAction(varnCore::AniPlayer* animation, int action);

engine::Vec2 centreOnScreen(const varnCore::UIBase* element);

void setUserTouch(varnCore::UIBase* button, bool answers);

/// Shows a button and lets it answer, or the opposite.
void setOffered(varnCore::UIBase* button, bool offered);

/// Puts the level's number into "tb1", and centres it together with the word before it.
void showLevelTitle(varnCore::UICustomBase& screen, int level);

/// Shows an element of `screen` and fades it in. A press does not leave it half faded.
void fadeIn(engine::Node& screen, varnCore::UIBase* element);

/// Flies the node from where it is to `end`, calls `land` and removes it.
void fly(engine::Node& node, Flight flight, engine::Vec2 end, std::function<void()> land);

/// Adds the hand that taps at the element's origin.
engine::Node* addPointingHand(engine::Node& element, int z);
void removePointingHand(engine::Node* element);

/// Adds the small puppy that cheers beside a level's goals.
void addCheeringPuppy(engine::Node* element, engine::Vec2 position = {0, 0});

/// Adds a goal's icon, on its plate.
void addGoalIcon(engine::Node& element, int code, float scale, float plateLift);

/// Ties two check boxes to the player's switches. Checked means switched off.
void bindSoundSwitches(varnCore::UIBase& screen, const std::string& musicBox, const std::string& soundBox);

/// Has the host lay its native advertisement over the element's design rectangle.
void showNativeAdvertisement(const varnCore::UIBase* element);

} // namespace varn
