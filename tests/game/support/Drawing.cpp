/*
 * Translates between boards and text in both directions. One table of words and object codes
 * serves both: parseLevel() splits a drawing into words and looks up their codes, and drawBoard()
 * collects the pieces of each cell and looks up their words. Codes without a word are written as
 * numbers, which codeOf() reads back. Level data is stored from the top row down, whereas board
 * cells count upwards from the bottom, so drawing runs from the highest row to the lowest.
 */
#include "tests/game/support/Drawing.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace support {

using namespace varn;
using namespace varn::codes;

namespace {

// Built on first use and shared from then on.
const std::map<std::string, int>& words() {
    static const auto table = [] {
        std::map<std::string, int> all = {{"#", 0},
                                          {".", kEmptyCell},
                                          {"bug", kInsect},
                                          {"ice", kIce},
                                          {"stone", kStone},
                                          {"stone2", kStone + 1},
                                          {"hog", kHedgehog},
                                          {"box", kWoodenBox},
                                          {"box2", kWoodenBox + 1},
                                          {"box3", kWoodenBox + 2},
                                          {"grey", kGreyBox},
                                          {"row", kRowLine},
                                          {"col", kColumnLine},
                                          {"ball", kBall},
                                          {"chick", kChick},
                                          {"sheep", kSheep},
                                          {"snowman", kSnowman},
                                          {"seed", kSeed},
                                          {"seed2", kSeed + 1},
                                          {"O", kBlackHole},
                                          {"bone", kBone},
                                          {"shell", kOpenShell},
                                          {"shell2", kClosedShell},
                                          {"soda", kSodaBottle},
                                          {"big", kBigBox},
                                          {"=", kBigBoxPart},
                                          {"F", kFruit},
                                          {"K", kFruit + 3},
                                          {"bubble", kBubble},
                                          {"web", kWeb},
                                          {"timer", kCountdown}};
        // Each entry is the code of the first colour, and the others follow it in the order of the
        // letters below.
        const std::pair<const char*, int> coloured[] = {{"", kCandy},
                                                        {"gem-", kGemCandy},
                                                        {"flower-", kFlower},
                                                        {"box-", kColouredBox},
                                                        {"jar-", kJar},
                                                        {"mush-", kMushroom},
                                                        {"bone-", kColouredBone},
                                                        {"big-", kColouredBigBox},
                                                        {"=-", kColouredBigBoxPart}};
        for (const auto& [prefix, first] : coloured) {
            for (int colour = 0; colour < kColourCount; ++colour) {
                // The letter's position is the offset: jar-g is kJar + 2, and a bare g is kCandy +
                // 2. There must be a letter for every colour up to kColourCount.
                all[prefix + std::string(1, "rygbp*"[colour])] = first + colour;
            }
        }
        return all;
    }();
    return table;
}

std::string wordOf(int code) {
    // Searches by value, so it walks the whole table; if two words had the same code, the
    // alphabetically first would win.
    const auto found =
        std::ranges::find_if(words(), [code](const auto& word) { return word.second == code; });
    return found != words().end() ? found->first : std::to_string(code);
}

// Splits at the plus signs: r+web gives the code of r, that of web and a 0 for the unused layer. A
// fourth part throws.
std::array<int, 3> parseCell(const std::string& text) {
    std::array<int, 3> cell{};
    std::istringstream parts(text);
    std::string part;
    for (std::size_t i = 0; std::getline(parts, part, '+'); ++i) {
        cell.at(i) = codeOf(part);
    }
    return cell;
}

template <class T>
void drawPieces(std::string& text, const PieceList<T>& pieces, Cell cell, const char* lead = "") {
    for (const auto& piece : piecesIn(pieces, Area::single(cell))) {
        text += lead + wordOf(piece->getObjectType());
    }
}

// Pieces that share a cell run into one word, which matches nothing.
std::string drawCell(const GameMainScene& board, Cell cell) {
    const auto& objects = board.getObjects();
    std::string text;
    // The order of these lists fixes the order of words in a cell, and expected pictures depend on
    // it.
    drawPieces(text, objects.candyList, cell);
    drawPieces(text, objects.propList, cell);
    drawPieces(text, objects.moveBarrierList, cell);
    drawPieces(text, objects.webbedMoveBarrierList, cell);
    drawPieces(text, objects.fixedBarrierList, cell);
    drawPieces(text, objects.webbedFixedBarrierList, cell);
    // Only a cell without a piece gets here, and the layers are still added after it, so a web on
    // an empty cell reads .+web.
    if (text.empty()) {
        text = contains(board.getGrid().playableCellList, cell) ? "." : "#";
    }
    // Drawn for any countdown on the cell, whatever its code.
    text += pieceAt(objects.countDownList, cell) != nullptr ? "+timer" : "";
    drawPieces(text, objects.bubbleList, cell, "+");
    drawPieces(text, objects.webList, cell, "+");
    return text;
}

} // namespace

int codeOf(const std::string& word) {
    if (const auto found = words().find(word); found != words().end()) {
        return found->second;
    }
    int code = 0;
    // An unknown word fails the test without ending it, and counts as 0, a hole.
    EXPECT_TRUE(std::istringstream(word) >> code) << "unknown word " << word;
    return code;
}

RunDataManager::LevelData parseLevel(std::string_view drawing) {
    RunDataManager::LevelData level;
    // Room for the largest board, whatever the drawing's size, because a cell's index is its row
    // times kMaxBoardSide plus its column. Cells not drawn stay 0.
    level.candyBox.resize(std::size_t{kMaxBoardSide} * kMaxBoardSide);
    int row = 0;
    int column = 0;
    std::istringstream text{std::string(drawing)};
    for (std::string word; text >> word;) {
        // The slash must stand between spaces, as words are split at white space only.
        if (word == "/") {
            ++row;
            column = 0;
        } else {
            level.candyBox.at(row * kMaxBoardSide + column++) = parseCell(word);
        }
    }
    // The width is that of the last row, so all rows should be equally long. For "r r / g b" the
    // size is 2 by 2, with g at index kMaxBoardSide.
    level.boardSize = {1, 1, column, row + 1};
    level.fallingBox = {codeOf("*")};
    // Far more sheep than 20 moves could bring, so the level does not end by being won.
    level.targetBoxID = {kSheep};
    level.targetBoxCount = {99};
    level.moveCount = 20;
    return level;
}

std::string drawBoard(const GameMainScene& board, Cell end) {
    std::string text;
    // The end is exclusive: for {3, 2} the rows are 1 and then 0, the columns 0 to 2.
    for (int y = end.y - 1; y >= 0; --y) {
        for (int x = 0; x < end.x; ++x) {
            text += (x > 0 ? " " : "") + drawCell(board, {x, y});
        }
        text += y > 0 ? " / " : "";
    }
    return text;
}

} // namespace support
