// Counting what was collected against the goals, and showing it in their slots.

#include "engine/scene/Sprite.h"
#include "game/board/Effects.h"
#include "game/board/GameMainScene.h"
#include "game/state/GameManager.h"
#include "varnCore/component/animation/AniPlayer.h"
#include "varnCore/component/ui/text/UILabelFNT.h"

namespace varn {

using namespace engine;
using namespace varnCore;

namespace {

// Keeps the count left for each goal and shows it in a slot with an icon, a label and, at zero, a
// tick. Collected pieces wait in two lists that run in step, codes and cells, until one of the
// moveTarget methods matches them with the goals. The count falls at once in lowerGoal, while the
// label follows when the flying icon lands. The goal lists share one index, and a null icon or
// label means that this goal counts without being shown there.
struct SlotNames {
    const char* holder = "";
    const char* label = "";
};

// Bounds both sides of the layout table. With more goals than this bindGoals stops before it
// touches the table, so the goals count but have no slots.
constexpr std::size_t kMaxGoals = 4;

// One row for each number of goals.
constexpr SlotNames kSlotLayouts[kMaxGoals][kMaxGoals] = {
    {{"or25", "tb17"}},
    {{"or21", "tb13"}, {"or22", "tb14"}},
    {{"or24", "tb16"}, {"or25", "tb17"}, {"or26", "tb18"}},
    {{"or17", "tb12"}, {"or21", "tb13"}, {"or22", "tb14"}, {"or23", "tb15"}},
};

constexpr float kIconScale = 0.6F;
constexpr float kTickScale = 1.5F;
constexpr int kTickZ = 5;
constexpr int kGlitterZ = 10;

struct Flight {
    float time;
    Vec2 bend;
};

/// Near and far icons take about as long.
float evenedDistance(Vec2 start, Vec2 end) {
    // A distance of 300 counts as 600 and one of 1000 as 800, so at a given speed the longest
    // flight takes a third longer than the shortest.
    return std::clamp(distanceBetween(start, end), 600.0F, 800.0F);
}

/// Icons from low rows fly faster.
Flight blastFlight(Vec2 start, Vec2 end, int row) {
    // Row 3 gives 800, row 0 gives 950 and row 7 gives 600. An icon from row 3 with an evened
    // distance of 600 is in the air for 0.75 seconds. The row must stay below 19, where the speed
    // would reach zero.
    const auto speed = static_cast<float>(800 - 50 * (row - 3));
    return {evenedDistance(start, end) / speed, {midpoint(start, end).x, start.y - 120}};
}

Flight sweepFlight(Vec2 start, Vec2 end) {
    // Draws from 0 to 4 move the bend sideways by -100, -50, 0, 50 or 100, so icons swept from one
    // place do not all follow the same curve.
    const auto scatter = static_cast<float>(50 * Tools::randomBelow(5) - 100);
    return {evenedDistance(start, end) / 1000,
            {midpoint(start, end).x + scatter, start.y + (start.y - end.y) / 4}};
}

bool fliesToSlot(int code) {
    const ObjectInfo& info = infoOf(code);
    return info.pieceClass == PieceClass::Candy || info.kind == ObjectKind::Bone ||
           info.kind == ObjectKind::Fruit;
}

} // namespace

// The goals count whether or not the screen shows them.
void GameMainScene::bindGoals(const RunDataManager::LevelData& level) {
    goalCodeList_ = level.targetBoxID;
    goalCountList_ = level.targetBoxCount;
    const std::size_t count = goalCodeList_.size();
    // All lists get the length of the code list, so one goal index fits each of them even when the
    // level gives fewer counts than codes. Added entries start at zero or null.
    goalCountList_.resize(count);
    goalIconList_.resize(count);
    goalSlotList_.resize(count);
    goalLabelList_.resize(count);
    goalPulseFlags_.resize(count);
    if (count > kMaxGoals || findElement("tb1") == nullptr) {
        return;
    }
    for (std::size_t goal = 0; goal < count; ++goal) {
        // The row is the number of goals less one: two goals use row 1, whose first two entries
        // are filled. With no goals the loop does not run, so count - 1 is not evaluated.
        const SlotNames& names = kSlotLayouts[count - 1][goal];
        goalSlotList_[goal] = findElement(names.holder);
        // The icon and label stay null, and the later methods test for that, so the goal still
        // counts.
        if (goalSlotList_[goal] == nullptr) {
            continue;
        }
        if (AniPlayer* icon = GameManager::getTargetAni(goalCodeList_[goal])) {
            icon->setScale(kIconScale);
            goalSlotList_[goal]->addChild(icon);
            goalIconList_[goal] = icon;
        }
        goalLabelList_[goal] = dynamic_cast<UILabelFNT*>(findElement(names.label));
        showGoalCount(goal, goalCountList_[goal]);
    }
}

// Counting

void GameMainScene::moveTarget() {
    // Each goal goes through the whole collected list, so one piece may count for several goals.
    // The count is lowered after the inner loop, so every match gets its effect even when fewer
    // were needed: with 2 left and 3 matches, three are shown and the count stops at 0.
    for (std::size_t goal = 0; goal < goalCodeList_.size(); ++goal) {
        int matches = 0;
        float longestFlight = 0;
        for (std::size_t i = 0; i < collectedCodeList_.size(); ++i) {
            if (countsFor(goal, collectedCodeList_[i])) {
                ++matches;
                // The longest flight decides when the label changes, so the number drops as the
                // last icon lands.
                longestFlight = std::max(longestFlight, showCollected(goal, collectedCodeList_[i],
                                                                      collectedCellList_[i], Hit::Now));
            }
        }
        lowerGoal(goal, matches, longestFlight);
    }
    collectedCodeList_.clear();
    collectedCellList_.clear();
}

// Settles one collected piece ahead of the rest. It looks for an entry with the same cell and goal
// code and gives it to the first goal that still wants it. If no goal does, the entry stays in the
// lists.
void GameMainScene::moveTarget(int code, Cell cell) {
    for (std::ptrdiff_t i = 0; i < std::ssize(collectedCodeList_); ++i) {
        if (collectedCellList_[i] != cell || goalCodeOf(collectedCodeList_[i]) != goalCodeOf(code)) {
            continue;
        }
        for (std::size_t goal = 0; goal < goalCodeList_.size(); ++goal) {
            if (countsFor(goal, code)) {
                lowerGoal(goal, 1, showCollected(goal, goalCodeOf(code), cell, Hit::Sweep));
                // Both lists lose the same index to stay in step, and the piece is not counted
                // again by the other moveTarget. The return must follow at once, since the erase
                // shifts the later entries under the running index.
                collectedCodeList_.erase(collectedCodeList_.begin() + i);
                collectedCellList_.erase(collectedCellList_.begin() + i);
                return;
            }
        }
    }
}

// These go into a special piece, not to the slots.
void GameMainScene::countMergedCandies(const PieceList<CandyObject>& group) {
    for (std::size_t goal = 0; goal < goalCodeList_.size(); ++goal) {
        const auto matches = std::ranges::count_if(
            group, [&](const auto& candy) { return countsFor(goal, candy->getObjectType()); });
        lowerGoal(goal, static_cast<int>(matches), 0);
    }
}

// A goal at zero takes nothing more, which also keeps lowerGoal from adding a second tick.
bool GameMainScene::countsFor(std::size_t goal, int code) const {
    return goalCountList_[goal] > 0 && matchesGoal(code, goalCodeList_[goal]);
}

void GameMainScene::lowerGoal(std::size_t goal, int by, float showAfter) {
    if (by == 0) {
        return;
    }
    // The new count is copied into the delayed call. If 5 falls to 3 and then to 2 before the
    // first icon lands, the first call finds 2 instead of 3 and leaves the label alone, so the
    // number never jumps back up.
    const int left = goalCountList_[goal] = std::max(goalCountList_[goal] - by, 0);
    after(showAfter, [this, goal, left] {
        // A later count may have overtaken this one.
        if (goalCountList_[goal] == left) {
            showGoalCount(goal, left);
        }
    });
}

// Showing

void GameMainScene::showGoalCount(std::size_t goal, int count) {
    UILabelFNT* label = goalLabelList_[goal];
    if (label == nullptr) {
        return;
    }
    if (count > 0) {
        label->setString(count);
        return;
    }
    label->setString("");
    auto* tick = engine::create<Sprite>("src/goal.png");
    tick->setScale(kTickScale);
    tick->runAction(springThrob(0.3F, kTickScale / 2, kTickScale));
    label->addChild(tick, kTickZ);
}

/// Gives how long the icon is in the air.
float GameMainScene::showCollected(std::size_t goal, int code, Cell cell, Hit hit) {
    // Without a label there is nowhere to fly to, and pieces of other kinds do not fly at all.
    // Both cases only pulse the goal and return 0, so the label need not wait for a flight.
    AniPlayer* icon =
        fliesToSlot(code) && goalLabelList_[goal] != nullptr ? GameManager::getTargetAni(code) : nullptr;
    if (icon == nullptr) {
        pulseGoal(goal);
        return 0;
    }
    const bool isFruit = kindOf(code) == ObjectKind::Fruit;
    const Vec2 start = cellCentre(cell) + Vec2(isFruit ? kHalfCell : 0);
    const Vec2 end = centreOf(goalLabelList_[goal]);
    const Flight flight = hit == Hit::Sweep ? sweepFlight(start, end) : blastFlight(start, end, cell.y);

    icon->setPosition(start);
    // A fruit starts at 2 and is scaled by 0.5 on the way, a candy starts at 1 and is scaled by
    // 0.8.
    icon->setScale(isFruit ? 2 : 1);
    icon->runAction(act::sequence(
        act::spawn(arcTo(flight.time, flight.bend, end), act::scaleBy(flight.time, isFruit ? 0.5F : 0.8F)),
        act::call([this, goal] { arriveAtGoal(goal); }), act::removeSelf()));
    boardNode_->addChild(icon, kFlightZ);
    return flight.time;
}

void GameMainScene::arriveAtGoal(std::size_t goal) {
    if (UILabelFNT* label = goalLabelList_[goal]) {
        addParticles(*label, "target", {0, 55}, kGlitterZ);
    }
    // A set flag means that the throb from an earlier arrival has not ended. The icon goes back to
    // its resting scale first, so the new throb does not start from a size in between.
    if (goalPulseFlags_[goal] && goalIconList_[goal] != nullptr) {
        goalIconList_[goal]->setScale(kIconScale);
    }
    goalPulseFlags_[goal] = true;
    pulseGoal(goal);
}

void GameMainScene::pulseGoal(std::size_t goal) {
    if (Node* icon = goalIconList_[goal]) {
        icon->runAction(act::sequence(springThrob(0.2F, 0.8F, kIconScale),
                                      act::call([this, goal] { goalPulseFlags_[goal] = false; })));
    }
}

} // namespace varn
