#pragma once

#include <string>

namespace engine {
class Node;
}

namespace varnCore {
class AniPlayer;
class UIBase;
} // namespace varnCore

/// What several screens do alike. Each does nothing about an element that is null or missing.
namespace varn {

/// Gives the popup's form root.
varnCore::UIBase* popUp(const std::string& screen);
void removePopUp(const std::string& screen);

/// By way of the loading scene.
void leaveForMap();

void setShown(engine::Node* node, bool shown);
void discard(engine::Node* node);

/// Starts that action from its beginning.
void showAction(varnCore::AniPlayer* animation, int action);

/// Shows a button and lets it answer, or the opposite.
void setOffered(varnCore::UIBase* button, bool offered);

/// Adds the hand that taps at the element's origin.
engine::Node* addPointingHand(engine::Node& element, int z);

/// Adds a goal's icon, on its plate.
void addGoalIcon(engine::Node& element, int code, float scale, float plateLift);

/// Ties two check boxes to the player's switches. Checked means switched off.
void bindSoundSwitches(varnCore::UIBase& screen, const std::string& musicBox, const std::string& soundBox);

/// Has the host lay its native advertisement over the element's design rectangle.
void showNativeAdvertisement(const varnCore::UIBase* element);

} // namespace varn
