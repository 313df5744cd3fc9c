// From a level record to a board: its pools, its pieces, its outline and its background tiles.

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "game/board/Effects.h"
#include "game/board/GameMainScene.h"
#include "game/state/GameManager.h"
#include "varnCore/component/animation/AniPlayer.h"

namespace varn {

using namespace engine;
using LevelData = RunDataManager::LevelData;

namespace {

// The two values are separate bits, so that together they index isUsedAt: 0 for an inner cell, 1
// or 2 for one kind of end, and 1 | 2 = 3 for both.
constexpr int kEndsRow = 1;
constexpr int kEndsColumn = 2;

struct BorderTile {
    const char* file;
    int z;

    /// For a cell inside the board, at the end of its row, at the end of its column, and at both.
    bool isUsedAt[4];
};

// An inner cell gets only blankBg.png. A cell at the end of its row gets the outline, borderBg_2
// and blankBg, and one at both ends gets the outline, borderBg_0 and blankBg_0.
constexpr BorderTile kBorderTiles[] = {
    {"border/outline.png", -1, {false, true, true, true}},
    {"border/borderBg_0.png", 0, {false, false, false, true}},
    {"border/borderBg_1.png", 1, {false, false, true, false}},
    {"border/borderBg_2.png", 1, {false, true, false, false}},
    {"border/blankBg.png", 2, {true, true, true, false}},
    {"border/blankBg_0.png", 2, {false, false, false, true}},
};

// How often each is listed among the things that a jar may leave; a flower is listed once.
constexpr int kCandyDropWeight = 6;
constexpr int kLineAndBallDropWeight = 5;

/// The board's rectangle in the level's 9 x 9 grid, whose rows count from the top.
struct BoardRect {
    // The vector must hold at least four numbers, since they are read without a check. findFlaw
    // tests the size before it builds a rectangle.
    explicit BoardRect(const std::vector<int>& boardSize)
        : firstColumn(boardSize[0]), firstRow(boardSize[1]), width(boardSize[2]), height(boardSize[3]) {}

    bool fitsGrid() const { return fits(firstColumn, width) && fits(firstRow, height); }

    // Turns a board cell, whose y counts from the bottom, into an index into the level's rows,
    // which count from the top. With firstColumn 2, firstRow 3 and height 4, cell (0, 3) gives 2 *
    // 9 + 1 = 19 and cell (0, 0) gives 5 * 9 + 1 = 46.
    std::size_t indexOf(Cell cell) const {
        return (firstRow - 1 + height - 1 - cell.y) * kMaxBoardSide + firstColumn - 1 + cell.x;
    }

    // With first at 3 a count of 7 fits and 8 does not. The test subtracts from the board side
    // instead of adding first and count, so a huge count in the record cannot overflow.
    static bool fits(int first, int count) {
        return first >= 1 && count >= 1 && count <= kMaxBoardSide - (first - 1);
    }

    // Both firsts count from 1.
    int firstColumn;
    int firstRow;
    int width;
    int height;
};

/// Null when the record makes a board.
const char* findFlaw(const LevelData* level) {
    // The order of the tests matters, as each relies on those before it: the rectangle needs four
    // numbers, and indexOf needs a rectangle that lies inside the grid.
    if (level == nullptr) {
        return "it has no record";
    }
    if (level->boardSize.size() < 4) {
        return "its boardSize is too short";
    }
    const BoardRect rect(level->boardSize);
    if (!rect.fitsGrid()) {
        return "its board lies outside the grid";
    }
    // The bottom-right cell has the highest index of the board, so this one test covers every cell
    // that loadObject reads. A full 9 x 9 board reaches index 80 and needs 81 entries.
    if (level->candyBox.size() <= rect.indexOf({rect.width - 1, 0})) {
        return "its candyBox is too short";
    }
    // all_of is also true for an empty list, so a record without any falling codes is turned down
    // as well.
    if (std::ranges::all_of(level->fallingBox, [](int code) { return code == 0; })) {
        return "it has nothing to spawn";
    }
    return nullptr;
}

// Walks down one column of the level's grid by stepping a whole row at a time. The column counts
// as used as soon as one entry has a code or a layer that is not zero.
bool isColumnUsed(const LevelData& level, std::size_t column) {
    for (std::size_t i = column; i < level.candyBox.size(); i += kMaxBoardSide) {
        if (level.candyBox[i] != std::array{0, 0, 0}) {
            return true;
        }
    }
    return false;
}

} // namespace

// A null result means that the level is missing or flawed, and the reason has been logged.
// loadObject does not repeat these checks, so it should be given only a level that passed them.
const LevelData* GameMainScene::findPlayableLevel(int number) {
    const LevelData* level = runData().findLevel(number);
    if (const char* flaw = findFlaw(level)) {
        logLine("Level %d cannot be played: %s", number, flaw);
        return nullptr;
    }
    return level;
}

void GameMainScene::loadObject(const LevelData& level) {
    const BoardRect rect(level.boardSize);
    grid_.width = rect.width;
    grid_.height = rect.height;
    grid_.originX = designCentre().x - static_cast<float>(kHalfCell * (rect.width - 1));
    // Nine columns put the origin 8 half cells left of the centre, while nine rows put it 10 half
    // cells below. The vertical offset is thus one whole cell longer than the horizontal formula
    // would give.
    grid_.originY = designCentre().y - static_cast<float>(kHalfCell * (rect.height + 1));
    loadTopHoles(level);
    loadPools(level.fallingBox);

    for (int y = rect.height - 1; y >= 0; --y) {
        for (int x = 0; x < rect.width; ++x) {
            const auto [code, firstLayer, secondLayer] = level.candyBox[rect.indexOf({x, y})];
            loadCell({x, y}, code, firstLayer, secondLayer);
        }
    }
    // Until here playableCellList holds only the webbed cells. Adding the open ones makes it
    // complete, which measureExtents and later initBorder depend on. The joins below also need
    // every piece to be loaded first.
    append(grid_.playableCellList, grid_.openCellList);
    joinFruits();
    joinBigBoxes();
    measureExtents();

    refreshNowObject();
    // The pieces stay hidden until inSceneAction pops them up row by row.
    for (const auto& piece : objects_.allObjectList) {
        piece->setVisible(false);
    }
}

void GameMainScene::loadTopHoles(const LevelData& level) {
    for (std::size_t column = 0; column < level.topHole.size(); ++column) {
        // Unused columns are skipped only up to the first used one, so index 0 stands for the
        // leftmost used column. If columns 2 and 4 are used, the list starts with column 2 and
        // still keeps column 3, which holds the later indices in step.
        if (!grid_.topHoleList.empty() || isColumnUsed(level, column)) {
            grid_.topHoleList.push_back(level.topHole[column]);
        }
    }
}

void GameMainScene::loadPools(const std::vector<int>& fallingBox) {
    auto& drops = grid_.dropPool;
    // Repeated codes are kept on purpose in both pools, so a code listed twice in fallingBox has
    // twice the weight. Only colorList is free of duplicates.
    for (const int code : fallingBox) {
        if (code != 0) {
            grid_.spawnPool.push_back(code);
        }
        if (infoOf(code).pieceClass != PieceClass::Candy) {
            continue;
        }
        drops.insert(drops.end(), kCandyDropWeight, code);
        if (!contains(grid_.colorList, colourOf(code))) {
            grid_.colorList.push_back(colourOf(code));
        }
    }
    for (int i = 0; i < kLineAndBallDropWeight; ++i) {
        drops.insert(drops.end(), {codes::kRowLine, codes::kColumnLine, codes::kBall});
    }
    // For two candy codes of different colours the drop pool ends up with 2 * 6 candies, 5 * 3
    // lines and balls and 2 flowers, 29 entries in all.
    for (const int colour : grid_.colorList) {
        drops.push_back(codes::kFlower + colour);
    }
}

void GameMainScene::loadCell(Cell cell, int code, int firstLayer, int secondLayer) {
    // An empty cell is still part of the board, so it is listed as open. A code for which
    // loadPiece gives null enters neither list, and its cell becomes a gap that the border and the
    // hole lists go around.
    if (code == codes::kEmptyCell) {
        grid_.openCellList.push_back(cell);
        return;
    }
    ContainerObject* piece = loadPiece(cell, code);
    if (piece == nullptr) {
        return;
    }
    // A countdown takes up the first layer, so a bubble is then looked for in the second. Without
    // one, only a first-layer bubble counts. A web is accepted in either layer.
    const bool countsDown = piece->getKind() == ObjectKind::Candy && firstLayer == codes::kCountdown;
    if (countsDown) {
        // This relies on the candy that loadPiece has just made being the last in candyList, so
        // nothing may be added to that list in between.
        addCounter(*objects_.candyList.back());
    }
    if ((countsDown ? secondLayer : firstLayer) == codes::kBubble) {
        addLayer(codes::kBubble, cell);
    }
    if (firstLayer == codes::kWeb || secondLayer == codes::kWeb) {
        coverWithWeb(*piece);
        grid_.playableCellList.push_back(cell);
    } else {
        grid_.openCellList.push_back(cell);
    }
}

ContainerObject* GameMainScene::loadPiece(Cell cell, int code) {
    const ObjectInfo& info = infoOf(code);
    switch (info.pieceClass) {
    case PieceClass::Candy: return addCandy(code, cell);
    case PieceClass::Prop: {
        PropObject* prop = addProp(code, cell);
        prop->setTag(PropObject::kCollectTag);
        return prop;
    }
    case PieceClass::MoveBarrier: {
        MoveBarrier* barrier = addMoveBarrier(code, cell);
        if (info.kind == ObjectKind::Fruit) {
            // Fruits are grouped by their offset from kFruit, the same index that
            // barrierActionControl passes to takeFruitIfLanded.
            objects_.fruitLists[code - codes::kFruit].emplace_back(barrier);
        }
        return barrier;
    }
    case PieceClass::FixedBarrier:
        if (info.life == 0) {
            grid_.immuneCellList.push_back(cell);
        }
        // The flag gathers over all cells and stays set once one black hole is found.
        // blackHoleAction returns early without it.
        flags_.hasBlackHole |= info.kind == ObjectKind::BlackHole;
        return addFixedBarrier(code, cell);
    default: return nullptr;
    }
}

// Webbed barriers change lists, so code that walks moveBarrierList or fixedBarrierList passes them
// by; a webbed animal, for instance, is not collected. Candies are not moved here, and other
// methods tell the webbed ones apart with isWebbed.
void GameMainScene::coverWithWeb(ContainerObject& piece) {
    addLayer(codes::kWeb, piece.getCoord());
    objects_.webbedList.emplace_back(&piece);
    movePieceAt(piece.getCoord(), objects_.moveBarrierList, objects_.webbedMoveBarrierList);
    movePieceAt(piece.getCoord(), objects_.fixedBarrierList, objects_.webbedFixedBarrierList);
}

// A fruit is four pieces, of which the bottom-left one shows the picture.
void GameMainScene::joinFruits() {
    objects_.fruitGroupList = objects_.fruitLists;
    for (const auto& pieces : objects_.fruitLists) {
        // The smallest x * x + y * y belongs to the bottom-left piece. For cells (3, 4), (3, 5),
        // (4, 4) and (4, 5) the sums are 25, 34, 32 and 41, so (3, 4) is chosen.
        const auto main = std::ranges::min_element(pieces, {}, [](const auto& piece) {
            const auto [x, y] = piece->getCoord();
            return x * x + y * y;
        });
        // A fruit that the level does not use has an empty list, and there is nothing to
        // dereference.
        if (main == pieces.end()) {
            continue;
        }
        (*main)->setIsBarrierGroupMain(true);
        if (varnCore::AniPlayer* picture = GameManager::getTargetAni((*main)->getObjectType())) {
            // At double size and moved by half a cell each way, the picture is centred on the
            // corner where the four pieces meet.
            picture->setScale(2);
            picture->setPosition(kHalfCell, kHalfCell);
            (*main)->setObjectAni(picture);
        }
    }
}

void GameMainScene::joinBigBoxes() {
    // The webbed barriers are added back to a local copy, because coverWithWeb took them out of
    // fixedBarrierList and a webbed box or part must be joined too.
    PieceList<FixedBarrier> barriers = objects_.fixedBarrierList;
    append(barriers, objects_.webbedFixedBarrierList);
    const auto parts = piecesOfKind(barriers, ObjectKind::BigBoxPart);

    for (const auto& box : piecesOfKind(barriers, ObjectKind::BigBox)) {
        const auto [x, y] = box->getCoord();
        // The box's own cell is the bottom-left one of its four.
        box->setGroupCoord({{x, y}, {x, y + 1}, {x + 1, y}, {x + 1, y + 1}});
        int tag = 0;
        for (const Cell cell : box->getGroupCoord()) {
            if (FixedBarrier* part = pieceAt(parts, cell)) {
                part->removeFromParent();
                // The part becomes a child of the box, so its place is given relative to the box.
                // The tag grows only when a part is found, which leaves the tags without gaps.
                part->setPosition(cellCentre(cell) - box->getPosition());
                box->addChild(part, 0, tag++);
            }
        }
    }
}

void GameMainScene::measureExtents() {
    // Each extent starts just beyond the opposite side, so the first playable cell of the row or
    // column replaces it. One without playable cells keeps a top of -1 and a bottom equal to the
    // height, between which noteIfHole finds nothing.
    for (int x = 0; x < grid_.width; ++x) {
        grid_.colTopList.push_back({x, -1});
        grid_.colBottomList.push_back({x, grid_.height});
    }
    for (int y = 0; y < grid_.height; ++y) {
        grid_.rowLeftList.push_back({grid_.width, y});
        grid_.rowRightList.push_back({-1, y});
    }
    for (const Cell cell : grid_.playableCellList) {
        // Cells of one column differ only in y and cells of one row only in x, so comparing whole
        // cells finds the extreme in the direction that is wanted.
        grid_.colTopList[cell.x] = std::max(grid_.colTopList[cell.x], cell);
        grid_.colBottomList[cell.x] = std::min(grid_.colBottomList[cell.x], cell);
        grid_.rowLeftList[cell.y] = std::min(grid_.rowLeftList[cell.y], cell);
        grid_.rowRightList[cell.y] = std::max(grid_.rowRightList[cell.y], cell);
    }
    // Holes need a second pass, because a cell can be judged only when the extents of its row and
    // column are final.
    for (int x = 0; x < grid_.width; ++x) {
        for (int y = 0; y < grid_.height; ++y) {
            noteIfHole({x, y});
        }
    }
}

void GameMainScene::noteIfHole(Cell cell) {
    if (contains(grid_.playableCellList, cell)) {
        return;
    }
    // A hole has playable cells on both sides. In a column with playable rows 0, 1 and 3, row 2 is
    // a hole, while an unplayable row 4 lies above the top and is not. The row test below works
    // alike, and one cell may enter both lists.
    if (grid_.colBottomList[cell.x].y < cell.y && cell.y < grid_.colTopList[cell.x].y) {
        grid_.colHoleList.push_back(cell);
    }
    if (grid_.rowLeftList[cell.y].x < cell.x && cell.x < grid_.rowRightList[cell.y].x) {
        grid_.rowHoleList.push_back(cell);
    }
}

void GameMainScene::initBorder() {
    // A gap is any cell that is not playable, inside the board as well as beyond its rim, so holes
    // get a border too.
    const auto isGap = [this](Cell cell) { return !contains(grid_.playableCellList, cell); };
    const auto edgesOf = [&](Cell cell) {
        const auto [left, below, above, right] = cell.neighbours();
        return (isGap(left) || isGap(right) ? kEndsRow : 0) |
               (isGap(below) || isGap(above) ? kEndsColumn : 0);
    };
    // Picture by picture, so that each is one draw call whatever the board's shape.
    for (const BorderTile& kind : kBorderTiles) {
        for (const Cell cell : grid_.playableCellList) {
            if (kind.isUsedAt[edgesOf(cell)]) {
                auto* tile = engine::create<Sprite>(kind.file);
                tile->setPosition(cellCentre(cell));
                boardNode_->addChild(tile, kind.z);
            }
        }
    }
}

} // namespace varn
