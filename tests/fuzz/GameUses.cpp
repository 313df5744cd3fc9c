#include "Uses.h"
#include "engine/base/Settings.h"
#include "game/app/AppDelegate.h"
#include "game/board/GameMainScene.h"
#include "game/state/Booster.h"
#include "game/state/GameManager.h"
#include "game/state/GameState.h"
#include "game/state/LevelFile.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace fuzz {
namespace {

using namespace engine;
using namespace varn;

constexpr int kFramesUntilMap = 125;
constexpr int kPatience = 600;

// A launch takes too long to repeat, so the inputs follow each other in one game.
void enterGame(Sandbox& sandbox, const Input& input) {
    static AppDelegate game;
    static bool launched = false;
    if (!std::exchange(launched, true)) {
        sandbox.restart(input);
        sandbox.getEngine().launch(game);
        sandbox.step(kFramesUntilMap);
    }
    sandbox.accept(input);
}

bool awaitTurn(Sandbox& sandbox, const Weak<GameMainScene>& board) {
    for (int frame = 0; frame < kPatience && board && !board->takesTaps(); frame += 10) {
        sandbox.step(10);
    }
    return board && board->takesTaps();
}

Cell chooseCell(Sandbox& sandbox) {
    return {sandbox.choose(kMaxBoardSide), sandbox.choose(kMaxBoardSide)};
}

void takeTurn(Sandbox& sandbox, GameMainScene& board) {
    const int number = sandbox.choose(3) == 0 ? sandbox.choose(booster::kCount) : booster::kNone;
    for (int attempt = 0; attempt < 200; ++attempt) {
        const Cell cell = chooseCell(sandbox);
        if (number == booster::kNone ? board.findTapGroup(cell).empty()
                                     : !board.acceptsBooster(number, cell)) {
            continue;
        }
        if (number != booster::kNone) {
            board.enterItemIndex = number;
            gameManager().setItemType(kEnterSlot);
            gameManager().setFlag(flag::kIsBuyItem, true);
        }
        sandbox.tap(board.screenPointOf(cell));
        return;
    }
}

} // namespace

void useLevels(Sandbox& sandbox, const Input& input) {
    // Neither has an introduction; in the second the pieces slide.
    constexpr int kNumbers[] = {7, 30};
    enterGame(sandbox, input);
    const auto levels = parseLevelFile(input.getText());
    if (levels.empty()) {
        return;
    }
    const int number = kNumbers[sandbox.choose(std::size(kNumbers))];
    runData().levels[number - 1] = levels.front();
    runData().setLevelNum(number);
    const bool entered = enterState(GameState::Level);
    sandbox.step();
    const Weak<GameMainScene> board = GameMainScene::mainScene;
    for (int turn = 0; entered && turn < 4 && awaitTurn(sandbox, board); ++turn) {
        takeTurn(sandbox, *board);
    }
    sandbox.step(30);
}

void useSettings(Sandbox& sandbox, const Input& input) {
    enterGame(sandbox, input);
    settings() = Settings(sandbox.getScratchFolder());
    runData().loadProgress();
    gameManager().init();
    enterState(GameState::Map);
    for (int round = 0; round < 3; ++round) {
        sandbox.step(30);
        sandbox.fidget(4);
    }
}

std::vector<Bytes> splitLevels(const Bytes& file) {
    constexpr rapidjson::SizeType kMostPerFile = 12;
    rapidjson::Document levels;
    levels.Parse(reinterpret_cast<const char*>(file.data()), file.size());
    std::vector<Bytes> parts;
    for (rapidjson::SizeType index = 0; index < levels.Size(); index += levels.Size() / kMostPerFile + 1) {
        rapidjson::StringBuffer text;
        rapidjson::Writer writer(text);
        writer.StartArray();
        levels[index].Accept(writer);
        writer.EndArray();
        parts.emplace_back(text.GetString(), text.GetString() + text.GetSize());
    }
    return parts;
}

} // namespace fuzz
