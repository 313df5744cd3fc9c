/*
 * Gives the cells of a board a worth, and values a group of candies by it. The constructor does
 * the scoring up front: first what a hit on each piece brings, then the alarm of countdown
 * candies, then extra worth for cells that stand between the goals and their completion. These
 * steps add up in worth_, and pieces_ must be filled before the later ones, which look pieces up
 * by cell. appraiseGroup() afterwards only sums the worth of the members and of the neighbours
 * that would yield with them.
 */
#include "tools/playtest/policies/Appraisal.h"

#include "tools/playtest/driver/BoardChecks.h"

namespace playtest {

using namespace varn;

namespace {

// Only the proportions matter: a special piece that is a goal weighs as much as forty plain
// candies.
constexpr float kCandy = 1;
constexpr float kGoalCandy = 5;
constexpr float kObstacle = 3;
constexpr float kSpreadingObstacle = 6;
constexpr float kGoalObstacle = 14;
constexpr float kGoalSpecialPiece = 40;

/// Of a cell between an animal or a fruit and the floor.
constexpr float kWayDown = 9;

/// Of a cell next to something wanted, and a share of it further off.
constexpr float kNearGoal = 2;

/// Of a cell in the only column that something wanted drops into.
constexpr float kRoomForArrival = 2;

/// A countdown candy is worth this divided by the square of the turns it has left.
constexpr float kAlarm = 1500;

PieceClass classOf(const ContainerObject& piece) {
    return infoOf(piece.getObjectType()).pieceClass;
}

bool leavesByFalling(const ContainerObject& piece) {
    return piece.getKind() == ObjectKind::Animal || piece.getKind() == ObjectKind::Fruit;
}

// A bone counts even when getIsCanClear() is false for it.
bool yieldsToHits(const ContainerObject& piece) {
    return piece.getIsCanClear() || piece.getKind() == ObjectKind::Bone;
}

/// The other cells of a big box stand for the box.
const ContainerObject& wholeOf(const ContainerObject& piece) {
    const auto* box = dynamic_cast<const ContainerObject*>(piece.getParent());
    return box != nullptr ? *box : piece;
}

// With 10 turns left this gives 15, with 5 it gives 60, and with 1 the full 1500. The lower bound
// of 1 keeps a counter at zero from dividing by zero.
float alarmOf(const CandyObject& candy) {
    const auto turns = static_cast<float>(std::max(candy.getCounter()->getTurnsLeft(), 1));
    return kAlarm / (turns * turns);
}

} // namespace

Appraisal::Appraisal(const GameMainScene& board) : board_(board) {
    const auto pieces = listPieces(board);
    for (const ContainerObject* piece : pieces) {
        // An appended piece stays out of the lookup, so it cannot displace another piece of its
        // cell, but its worth is added all the same.
        if (classOf(*piece) != PieceClass::Append) {
            pieces_.set(piece->getCoord(), &wholeOf(*piece));
        }
        addWorth(piece->getCoord(), appraiseHit(wholeOf(*piece)));
    }
    for (const auto& candy : board.getObjects().countDownList) {
        addWorth(candy->getCoord(), alarmOf(*candy));
    }

    std::vector<Cell> goalCells;
    for (const ContainerObject* piece : pieces) {
        // Candies need no path, as their goal worth is already part of their own cell.
        if (classOf(*piece) == PieceClass::Candy || getGoalWorth(piece->getObjectType()) == 0) {
            continue;
        }
        if (leavesByFalling(*piece)) {
            clearWayDown(piece->getCoord());
        } else {
            goalCells.push_back(piece->getCoord());
        }
    }
    digTowards(goalCells);
    makeRoomForArrivals();
}

void Appraisal::addWorth(Cell cell, float worth) {
    worth_.set(cell, worth_.get(cell) + worth);
}

// Goals

float Appraisal::getGoalWorth(int code) const {
    // A shell or a stone is collected under the code of its last stage.
    const ObjectInfo& info = infoOf(code);
    // Earlier stages carry other codes than the wanted one, so for these pieces the same kind is
    // enough.
    const bool wearsDown = info.run == CodeRun::Stages || info.kind == ObjectKind::Shell;
    for (std::size_t goal = 0; goal < board_.getGoalCodes().size(); ++goal) {
        const int wanted = board_.getGoalCodes()[goal];
        // A goal that is already met adds nothing. The first open goal that matches decides the
        // worth.
        if (board_.getGoalCounts()[goal] <= 0 ||
            !(matchesGoal(code, wanted) || (wearsDown && kindOf(wanted) == info.kind))) {
            continue;
        }
        switch (info.pieceClass) {
        case PieceClass::Candy: return kGoalCandy;
        case PieceClass::Prop: return kGoalSpecialPiece;
        default: return kGoalObstacle;
        }
    }
    return 0;
}

bool Appraisal::wantsSpecialPieces() const {
    for (int code = codes::kRowLine; code < codes::kFlower + kColourCount; ++code) {
        if (getGoalWorth(code) > 0) {
            return true;
        }
    }
    return false;
}

float Appraisal::appraiseHit(const ContainerObject& piece) const {
    if (!yieldsToHits(piece)) {
        return 0;
    }
    const float goalWorth = getGoalWorth(piece.getObjectType());
    // The larger value counts, not the sum: a wanted candy is worth 5, not 6. Bones and bubbles
    // bring nothing unless they are a goal, and a soda bottle also takes the worth of a wanted
    // bubble.
    switch (piece.getKind()) {
    case ObjectKind::Candy:
    case ObjectKind::GemCandy: return std::max(goalWorth, kCandy);
    case ObjectKind::Bone:
    case ObjectKind::Bubble: return goalWorth;
    case ObjectKind::Ice: return std::max(goalWorth, kSpreadingObstacle);
    case ObjectKind::SodaBottle: return std::max({goalWorth, getGoalWorth(codes::kBubble), kObstacle});
    default: return std::max(goalWorth, kObstacle);
    }
}

/// Whatever stands below must go, and so must what holds the column still above.
void Appraisal::clearWayDown(Cell from) {
    for (Cell cell{from.x, 0}; cell.y < board_.getGrid().height; ++cell.y) {
        const ContainerObject* piece = getPiece(cell);
        // Row 0 is the floor. For an animal in row 4, whatever yields in rows 0 to 3 counts, but
        // in row 6 a webbed candy does and a loose one does not. Two animals in a column add their
        // shares to the same cells.
        if (piece != nullptr && yieldsToHits(*piece) &&
            (cell.y < from.y || classOf(*piece) == PieceClass::FixedBarrier || board_.isWebbed(*piece))) {
            addWorth(cell, kWayDown);
        }
    }
}

void Appraisal::digTowards(const std::vector<Cell>& goalCells) {
    // The minimum below must not be taken of an empty list.
    if (goalCells.empty()) {
        return;
    }
    for (const Cell cell : board_.getGrid().playableCellList) {
        const auto stepsFromHere = [cell](Cell goal) { return cell.stepsTo(goal); };
        const int steps = stepsFromHere(std::ranges::min(goalCells, {}, stepsFromHere));
        const ContainerObject* piece = getPiece(cell);
        // Zero steps is the goal's own cell, which has its worth already and would divide by zero.
        // A candy two steps away gains 1 * 2 / 2 = 1, an obstacle right beside the goal 3 * 2 / 1
        // = 6.
        if (steps > 0 && piece != nullptr && yieldsToHits(*piece)) {
            const float hindrance = classOf(*piece) == PieceClass::Candy ? kCandy : kObstacle;
            addWorth(cell, hindrance * kNearGoal / static_cast<float>(steps));
        }
    }
}

void Appraisal::makeRoomForArrivals() {
    const std::vector<int>& arrivals = board_.getGrid().topHoleList;
    for (const auto& candy : board_.getObjects().candyList) {
        const Cell cell = candy->getCoord();
        // The list is indexed by column, and a column beyond its end counts as having no arrival.
        const int code = cell.x < std::ssize(arrivals) ? arrivals[cell.x] : 0;
        if (code != 0 && (getGoalWorth(code) > 0 || contains(board_.getGoalCodes(), code))) {
            addWorth(cell, kRoomForArrival);
        }
    }
}

// Groups

float Appraisal::appraiseGroup(const std::vector<Cell>& group, int colour) const {
    float worth = 0;
    CellGrid<bool> counted;
    for (const Cell member : group) {
        worth += getWorth(member);
        for (const Cell cell : member.neighbours()) {
            // A neighbour that touches several members is added once: worth 3 beside two of them,
            // it brings 3 and not 6.
            worth += counted.get(cell) ? 0 : appraiseNeighbour(cell, colour);
            counted.set(cell, true);
        }
    }
    return worth;
}

float Appraisal::appraiseNeighbour(Cell cell, int colour) const {
    const ContainerObject* piece = getPiece(cell);
    if (piece == nullptr || !(piece->getIsCanClickClear() || piece->getKind() == ObjectKind::Bone)) {
        return 0;
    }
    const int ownColour = colourOf(piece->getObjectType());
    // A coloured neighbour yields only to a group of its own colour, a colourless one to any
    // group, and a webbed one to none.
    const bool yields = (ownColour == kNoColour || ownColour == colour) && !board_.isWebbed(*piece);
    return yields ? getWorth(cell) : 0;
}

} // namespace playtest
