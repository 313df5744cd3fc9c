/*
 * Plays the real game with altered levels, settings and interface files. enterGame launches it
 * once and keeps it, so run data and managers carry over from one input to the next, and each use
 * must set the state that it depends on. After that, enterState brings up a scene, and taps and
 * gestures chosen by the sandbox do the playing. splitLevels stands apart and cuts a level file
 * into small seeds.
 */
#include "Uses.h"
#include "engine/base/Settings.h"
#include "game/app/AppDelegate.h"
#include "game/board/GameMainScene.h"
#include "game/state/Booster.h"
#include "game/state/GameManager.h"
#include "game/state/GameState.h"
#include "game/state/LevelFile.h"
#include "tests/support/EngineTest.h"
#include "varnCore/component/ui/UIManager.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace fuzz {
namespace {

using namespace engine;
using namespace varn;

// By the counts in LaunchTest the preload scene is gone after 122 frames, which leaves three to
// spare.
constexpr int kFramesUntilMap = 125;
constexpr int kPatience = 600;

const std::vector<std::pair<GameState, std::vector<std::string>>> kPopUpsByScene{
    {GameState::Map, {"target2", "option", "ifRate", "rate", "enegry"}},
    {GameState::Level, {"option2", "victory2", "victory", "fail"}},
    {GameState::MiniGame, {"pause", "victory1"}},
    {GameState::MiniGameEntry, {}},
    {GameState::PowerRefill, {}},
};

// A launch takes too long to repeat, so the inputs follow each other in one game.
void enterGame(Sandbox& sandbox, const Input& input) {
    static AppDelegate game;
    static bool launched = false;
    if (!std::exchange(launched, true)) {
        // The launch gets an empty input under a neutral name, so it doesn't depend on which real
        // input comes first.
        sandbox.restart({support::builtAssets(), "nothing"});
        sandbox.getEngine().launch(game);
        sandbox.step(kFramesUntilMap);
    }
    sandbox.accept(input);
}

bool awaitTurn(Sandbox& sandbox, const Weak<GameMainScene>& board) {
    // The scene may go away during the steps, so the weak pointer is tested each round. After 60
    // rounds of ten frames the turn is given up.
    for (int frame = 0; frame < kPatience && board && !board->takesTaps(); frame += 10) {
        sandbox.step(10);
    }
    return board && board->takesTaps();
}

Cell chooseCell(Sandbox& sandbox) {
    // The cell may lie outside a smaller level, so the caller has to test it.
    return {sandbox.choose(kMaxBoardSide), sandbox.choose(kMaxBoardSide)};
}

void takeTurn(Sandbox& sandbox, GameMainScene& board) {
    // One turn in three tries a booster. It is drawn once, and the attempts vary just the cell;
    // after 200 misses the turn passes without a tap.
    const int number = sandbox.choose(3) == 0 ? sandbox.choose(booster::kCount) : booster::kNone;
    for (int attempt = 0; attempt < 200; ++attempt) {
        const Cell cell = chooseCell(sandbox);
        if (number == booster::kNone ? board.findTapGroup(cell).empty()
                                     : !board.acceptsBooster(number, cell)) {
            continue;
        }
        if (number != booster::kNone) {
            // The choice of booster has to be in place before the tap that spends it.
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
    // Levels count from 1 and the list from 0, so level 7 goes into slot 6. The slot stays
    // changed, but a later input overwrites the one it plays.
    runData().levels[number - 1] = levels.front();
    runData().setLevelNum(number);
    const bool entered = enterState(GameState::Level);
    sandbox.step();
    const Weak<GameMainScene> board = GameMainScene::mainScene;
    // awaitTurn stands last in the condition because it also tells whether the scene still exists,
    // which the dereference below relies on.
    for (int turn = 0; entered && turn < 4 && awaitTurn(sandbox, board); ++turn) {
        takeTurn(sandbox, *board);
    }
    sandbox.step(30);
}

void useSettings(Sandbox& sandbox, const Input& input) {
    enterGame(sandbox, input);
    // The launch came before this input was written, so the settings are read anew, and progress
    // and manager follow before the map is entered.
    settings() = Settings(sandbox.getScratchFolder());
    runData().loadProgress();
    gameManager().init();
    enterState(GameState::Map);
    for (int round = 0; round < 3; ++round) {
        sandbox.step(30);
        sandbox.fidget(4);
    }
}

void useGameScreens(Sandbox& sandbox, const Input& input) {
    if (input.folder != support::builtAssets()) {
        return;
    }
    enterGame(sandbox, input);
    // An empty scene takes over before the form data is exchanged, so that no screen is left
    // standing on the old forms.
    director().showScene(create<Scene>());
    sandbox.step(2);
    varnCore::UIManager& screens = *varnCore::UIManager::getInstance();
    // Without a restart, forms from an earlier input would linger. The shipped files are therefore
    // read again first, and then the scratch folder, where accept has put this input.
    for (const std::string& folder : {input.folder, sandbox.getScratchFolder()}) {
        screens.initUIDataWithFile(folder + "/UI/uiform.bin");
        screens.initUIControlDataWithFile(folder + "/UI/uicontrol.bin");
    }
    runData().setLevelNum(1 + sandbox.choose(8));
    for (const auto& [state, popUps] : sandbox.someOf(kPopUpsByScene, 2)) {
        enterState(state);
        sandbox.step(20);
        sandbox.fidget(2);
        for (const std::string& name : sandbox.someOf(popUps, 2)) {
            screens.popUpFormByName(name);
            sandbox.step(80);
            sandbox.fidget(2);
        }
    }
}

std::vector<Bytes> splitLevels(const Bytes& file) {
    constexpr rapidjson::SizeType kMostPerFile = 12;
    rapidjson::Document levels;
    levels.Parse(reinterpret_cast<const char*>(file.data()), file.size());
    std::vector<Bytes> parts;
    // Spreads at most twelve picks over the file, which must hold a JSON array. For 100 levels the
    // stride is 100 / 12 + 1 = 9, giving indexes 0, 9 and so on to 99. The added 1 keeps the
    // stride above zero in short files.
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
