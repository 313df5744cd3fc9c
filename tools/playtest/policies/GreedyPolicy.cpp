#include "tools/playtest/policies/GreedyPolicy.h"

#include "tools/playtest/policies/Appraisal.h"

#include <cstdlib>
#include <limits>

namespace playtest {

using namespace varn;

namespace {

/// A new special piece is worth this share of what it would do where it appears.
constexpr float kPromise = 0.6F;

/// For leaving it next to another.
constexpr float kPairBonus = 12;

/// A lone special piece is kept for a better moment unless it does this much more than any group.
constexpr float kThrift = 6;

/// While the goals ask for special pieces, each candy of a group that might yet grow into one is a loss.
constexpr float kSpoiledCandy = 2;

/// Of the board, which a flower's pair with a line piece or a ball is expected to clear.
constexpr float kFlowerPairShare = 0.7F;

/// Decides between moves that look alike.
constexpr float kWhim = 0.5F;

struct Choice {
    Cell cell;
    float worth = std::numeric_limits<float>::lowest();

    void consider(const Choice& other) { *this = other.worth > worth ? other : *this; }
};

/// The cells that a blast is expected to reach: so many to each side along its rows, its columns and around.
struct Reach {
    static constexpr int kNone = -1;

    int rows = kNone;
    int columns = kNone;
    int around = kNone;

    bool covers(Cell centre, Cell cell) const {
        const int across = std::abs(cell.x - centre.x);
        const int up = std::abs(cell.y - centre.y);
        return up <= rows || across <= columns || std::max(across, up) <= around;
    }
};

class Weigher {
public:
    explicit Weigher(const GameMainScene& board) : board_(board), appraisal_(board) {}

    Choice weigh(const Policy::Group& group) const {
        const ContainerObject& first = *appraisal_.getPiece(group.front());
        return isSpecial(group.front()) ? weighSpecialPieces(group)
                                        : weighCandies(group, colourOf(first.getObjectType()));
    }

    float weighBlast(Cell centre, Reach reach) const {
        float worth = 0;
        for (const Cell cell : board_.getGrid().playableCellList) {
            worth += reach.covers(centre, cell) ? appraisal_.getWorth(cell) : 0;
        }
        return worth;
    }

private:
    bool isSpecial(Cell cell) const { return pieceAt(board_.getObjects().propList, cell) != nullptr; }

    Choice weighCandies(const Policy::Group& group, int colour) const {
        const float worth = appraisal_.appraiseGroup(group, colour);
        const int prop = GameMainScene::propLeftBy(group.size(), colour);
        const bool spoils = appraisal_.wantsSpecialPieces() && appraisal_.getGoalWorth(prop) == 0;
        const float loss = spoils ? kSpoiledCandy * static_cast<float>(group.size()) : 0;
        if (prop == 0) {
            return {group.front(), worth - loss};
        }
        Choice best;
        for (const Cell cell : group) {
            const bool pairs =
                std::ranges::any_of(cell.neighbours(), [this](Cell c) { return isSpecial(c); });
            best.consider({cell, kPromise * weighAlone(prop, cell) + (pairs ? kPairBonus : 0)});
        }
        return {best.cell, best.worth + worth - loss + appraisal_.getGoalWorth(prop)};
    }

    Choice weighSpecialPieces(const Policy::Group& group) const {
        std::vector<int> props;
        float goalWorth = 0;
        for (const Cell cell : group) {
            goalWorth +=
                appraisal_.getGoalWorth(props.emplace_back(appraisal_.getPiece(cell)->getObjectType()));
        }
        Choice best;
        for (const Cell cell : group) {
            const float worth =
                group.size() == 1 ? weighAlone(props.front(), cell) - kThrift : weighPair(props, cell);
            best.consider({cell, worth + goalWorth});
        }
        return best;
    }

    float weighAlone(int prop, Cell cell) const {
        switch (prop) {
        case codes::kRowLine: return weighBlast(cell, {.rows = 0});
        case codes::kColumnLine: return weighBlast(cell, {.columns = 0});
        case codes::kBall: return weighBlast(cell, {.around = 1});
        default: return weighColour(colourOf(prop));
        }
    }

    float weighColour(int colour) const {
        const auto candies = piecesWhere(board_.getObjects().candyList, [colour](const CandyObject& candy) {
            return candy.getCandyColorID() == colour;
        });
        return appraisal_.appraiseGroup(cellsOf(candies), colour);
    }

    float weighPair(const std::vector<int>& props, Cell cell) const {
        const auto flowers = std::ranges::count(props, ObjectKind::Flower, kindOf);
        const auto balls = std::ranges::count(props, ObjectKind::Ball, kindOf);
        if (flowers > 0) {
            return weighBlast(cell, {.around = kMaxBoardSide}) * (flowers > 1 ? 1 : kFlowerPairShare);
        }
        if (balls > 1) {
            return weighBlast(cell, {.around = 3});
        }
        const int width = balls > 0 ? 1 : 0;
        return weighBlast(cell, {.rows = width, .columns = width});
    }

    const GameMainScene& board_;
    Appraisal appraisal_;
};

} // namespace

Cell GreedyPolicy::chooseTap(const GameMainScene& board, const std::vector<Group>& groups) {
    const Weigher weigher(board);
    Choice best;
    for (const Group& group : groups) {
        const Choice choice = weigher.weigh(group);
        best.consider({choice.cell, choice.worth + kWhim * dice().share()});
    }
    return best.cell;
}

Cell GreedyPolicy::aimBooster(const GameMainScene& board, const std::vector<Cell>& cells) {
    const Weigher weigher(board);
    Choice best;
    for (const Cell cell : cells) {
        best.consider({cell, weigher.weighBlast(cell, {.around = 0}) + kWhim * dice().share()});
    }
    return best.cell;
}

} // namespace playtest
