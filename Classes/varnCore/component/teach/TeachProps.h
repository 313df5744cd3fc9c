#pragma once

#include "engine/scene/Node.h"
#include "varnCore/component/teach/TeachStep.h"

/// What steps put on the overlay: the dimming mask, holes in it, a speech bubble and a pointing hand.
/// Rectangles and points are as in the step data, with y measured down from the top.
namespace varnCore::teachProps {

/// The tags by which the props are found again.
enum Tag { kMask = 10, kFirstHole, kSecondHole, kHand, kBubble };

/// The numbers of the fields that hold a prop's two control actions.
struct ActionFields {
    int show;
    int remove;
};

/// Null until a step has shown it. It then stays for the rest of the tutorial.
engine::Node* findMask(const TeachStep& step);
engine::Node& takeMask(const TeachStep& step);
void showMask(const TeachStep& step, int opacityField);

void showHole(const TeachStep& step, Tag tag, int imageField, ActionFields actions, const engine::Rect& area);
void removeHole(const TeachStep& step, Tag tag, ActionFields actions);

/// Whether the finger is on `area` as it is drawn, whatever the shape of the screen.
bool isOver(const engine::Rect& area, const engine::Touch& touch);

/// A bubble has ten fields from `firstField` on.
void showBubble(const TeachStep& step, int firstField, engine::Vec2 shift = {0, 0});
void removeBubble(const TeachStep& step, int firstField);

/// `motion`, which may be null, starts before the show action.
void showHand(const TeachStep& step, int animationField, ActionFields actions, engine::Vec2 at,
              engine::ActionPtr motion = nullptr);
void removeHand(const TeachStep& step, ActionFields actions);

} // namespace varnCore::teachProps
