#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "game/app/GamePreloadScene.h"
#include "game/host/HostBridge.h"
#include "game/host/VarnSDK.h"
#include "game/scenes/ActivityLevelScene.h"
#include "game/scenes/GameLoadingScene.h"
#include "game/scenes/GameMapScene.h"
#include "game/scenes/GameMenuScene.h"
#include "game/scenes/GamePowerScene.h"
#include "tools/playtest/commands/Commands.h"
#include "tools/playtest/driver/BoardChecks.h"
#include "tools/playtest/driver/Dice.h"
#include "tools/playtest/driver/Guide.h"
#include "tools/playtest/driver/Json.h"
#include "tools/playtest/driver/Referee.h"
#include "tools/playtest/policies/GreedyPolicy.h"

#include <ostream>
#include <set>

namespace playtest {

using namespace engine;
using namespace varn;

namespace {

constexpr int kLongestPause = 45;
constexpr int kLongestDrag = 12;

/// In a level, so that it is not left long before its end.
constexpr int kTapsPerButton = 12;

/// A state that cannot be left lasts, so it is enough to look for the way out now and then.
constexpr int kFramesBetweenEscapes = 10'000;

/// Of the turns that the monkey plays, one in so many is the start of good play to the end of the level.
constexpr int kTurnsPerGoodGame = 40;

template <class Scene>
bool isRunning() {
    return dynamic_cast<const Scene*>(director().getRunningScene()) != nullptr;
}

struct SceneName {
    const char* name;
    bool (*isRunning)();
};

constexpr SceneName kScenes[] = {
    {"GamePreloadScene", isRunning<GamePreloadScene>}, {"GameMainScene", isRunning<GameMainScene>},
    {"GameMapScene", isRunning<GameMapScene>},         {"GameLoadingScene", isRunning<GameLoadingScene>},
    {"GamePowerScene", isRunning<GamePowerScene>},     {"ActivityLevelScene", isRunning<ActivityLevelScene>},
    {"GameMenuScene", isRunning<GameMenuScene>},
};

/// Whether the game is waiting for the player, and not the other way round.
bool isResponsive() {
    if (const GameMainScene* board = GameMainScene::mainScene) {
        return board->takesTaps() ||
               std::ranges::any_of(std::array{"teach 3", "victory", "fail"}, Game::isPoppedUp);
    }
    return Game::isScreenAwake() && !isRunning<GameLoadingScene>() && !isRunning<GamePreloadScene>();
}

/// Null unless the board is waiting for an ordinary move, and has one.
const GameMainScene* findOpenBoard() {
    const GameMainScene* board = GameMainScene::mainScene;
    return board != nullptr && board->takesTaps() && board->offersMove() && Game::getPopUps().empty()
               ? board
               : nullptr;
}

/// Every antic lifts its fingers before the next begins.
class Monkey {
public:
    explicit Monkey(const Options& options) : game_(options), dice_(options.seed) {
        // It has its own ideas of when a video ends, and how.
        game_.getPlatform().host.setAnswer("showRewardAd", {});
        game_.setObserver([this] { look(); });
    }

    /// What went wrong; none when it lasted.
    std::optional<std::string> run(int frames, std::ostream& out) {
        game_.step();
        if (dice_.oneIn(2)) {
            // It soon jumps to other levels, and would seldom see what the one after its first brings.
            escape();
            playWell();
        }
        while (!fault_ && getOwnFrames() < frames) {
            playUntil(std::min(getOwnFrames() + kFramesBetweenEscapes, frames));
            if (!fault_) {
                escape();
            }
        }
        out << Json::object({{"frames", getOwnFrames()},
                             {"scenes", Json::arrayOf(scenes_)},
                             {"screens", Json::arrayOf(screens_)}})
                   .getText()
            << std::endl;
        return fault_ ? fault_ : game_.emptyStage();
    }

private:
    using Antic = void (Monkey::*)();

    int getOwnFrames() const { return game_.getFrame() - guidedFrames_; }

    void playUntil(int frame) {
        while (!fault_ && getOwnFrames() < frame) {
            (this->*pickAntic())();
            check();
        }
    }

    /// Proves that a player can get from here into a new level.
    void escape() {
        const int start = game_.getFrame();
        if (!Guide(game_).reachNewLevel()) {
            fault_ = "there is no way on from \"" + Game::getTopScreen() + "\"";
        }
        guidedFrames_ += game_.getFrame() - start;
    }

    Antic pickAntic() {
        static constexpr std::pair<int, Antic> kAntics[] = {
            {30, &Monkey::tap},           {16, &Monkey::pause}, {4, &Monkey::waitItOut},
            {15, &Monkey::playTurn},      {8, &Monkey::drag},   {4, &Monkey::cancel},
            {12, &Monkey::useTwoFingers}, {3, &Monkey::goAway}, {7, &Monkey::callBack},
            {1, &Monkey::pressBack},
        };
        // The first of each pair is a percentage.
        int roll = dice_.below(100);
        return std::ranges::find_if(kAntics, [&roll](const auto& antic) { return (roll -= antic.first) < 0; })
            ->second;
    }

    // Watching

    void look() {
        for (const SceneName& scene : kScenes) {
            if (scene.isRunning()) {
                scenes_.insert(scene.name);
            }
        }
        const auto popUps = Game::getPopUps();
        screens_.insert(popUps.begin(), popUps.end());
        screens_.insert(Game::getScreen());
        screens_.erase("");
    }

    void check() {
        const GameMainScene* board = GameMainScene::mainScene;
        if (!fault_ && board != nullptr && board->takesTaps()) {
            fault_ = findDisorder(*board);
        }
    }

    // Aiming

    Vec2 pickAnyPoint() {
        const Size screen = view().getDesignSize();
        return {dice_.share() * screen.width, dice_.share() * screen.height};
    }

    /// Mostly somewhere that matters.
    Vec2 pickPoint() {
        const GameMainScene* board = GameMainScene::mainScene;
        if (board != nullptr && Game::getPopUps().empty() && !board->getGrid().playableCellList.empty() &&
            !dice_.oneIn(kTapsPerButton)) {
            return board->screenPointOf(dice_.pick(board->getGrid().playableCellList));
        }
        const auto buttons = Game::listButtons();
        return buttons.empty() || dice_.oneIn(4) ? pickAnyPoint() : Game::centreOf(*dice_.pick(buttons));
    }

    // Antics

    void tap() { game_.tap(pickPoint()); }
    void pause() { game_.step(dice_.below(kLongestPause) + 1); }

    /// Without this, leaving through the pause dialog would hide a board that is stuck.
    void waitItOut() {
        game_.step();
        if (!game_.stepUntil(isResponsive)) {
            fault_ = "stuck on \"" + Game::getScreen() + "\"";
        }
    }

    /// One that is left alone, so that its cost can be checked.
    void playTurn() {
        const GameMainScene* board = findOpenBoard();
        if (board == nullptr) {
            return tap();
        }
        if (dice_.oneIn(kTurnsPerGoodGame)) {
            return playWell();
        }
        Referee referee(game_);
        referee.tapCell(dice_.pick(listMoves(*board)).front());
        accept(referee.settle());
    }

    /// Random taps seldom win, and the monkey should also see what follows a win.
    void playWell() {
        if (findOpenBoard() == nullptr) {
            return;
        }
        const int start = game_.getFrame();
        GreedyPolicy policy(start, false);
        accept(Referee(game_).playOut(policy));
        guidedFrames_ += game_.getFrame() - start;
    }

    void accept(const std::optional<Verdict>& verdict) {
        if (verdict && verdict->isFault()) {
            fault_ = verdict->why;
        }
    }

    /// Leaves the finger down, and gives where it is.
    Vec2 pressAndSlide() {
        const Vec2 from = pickPoint();
        const Vec2 to = dice_.oneIn(2) ? from : pickAnyPoint();
        const int moves = dice_.below(kLongestDrag) + 1;
        game_.touch(TouchPhase::Began, from);
        for (int move = 1; move <= moves; ++move) {
            game_.touch(TouchPhase::Moved,
                        from + (to - from) * static_cast<float>(move) / static_cast<float>(moves));
        }
        return to;
    }

    void drag() { game_.touch(TouchPhase::Ended, pressAndSlide()); }
    void cancel() { game_.touch(TouchPhase::Cancelled, pressAndSlide()); }

    void useTwoFingers() {
        const std::array points{pickPoint(), pickPoint()};
        const int firstUp = dice_.below(2);
        for (const auto& [phase, finger] :
             {std::pair(TouchPhase::Began, 0), std::pair(TouchPhase::Began, 1),
              std::pair(TouchPhase::Ended, firstUp), std::pair(TouchPhase::Ended, 1 - firstUp)}) {
            director().getInput().feedTouch(phase, finger, points.at(finger));
            // Often within one frame.
            game_.step(dice_.oneIn(2) ? 0 : dice_.below(kLongestPause));
        }
        game_.step();
    }

    void goAway() {
        if (dice_.oneIn(2)) {
            pressAndSlide();
        }
        game_.getEngine().enterBackground();
        callBack();
        game_.getEngine().enterForeground();
        game_.step();
    }

    void callBack() {
        const bool ok = !dice_.oneIn(4);
        const int number = dice_.below(4);
        VarnSDK::rr(ok, dice_.oneIn(4) ? number : HostBridge::kReviveRewardId);
        VarnSDK::sns(number, ok, number);
        VarnSDK::lb(ok, ok, "board", "");
        VarnSDK::sr(number, ok, "");
        VarnSDK::url(number, ok, "");
        VarnSDK::aws(number, "native");
        VarnSDK::awc(number, "native");
        VarnSDK::awd(number, "native");
        VarnSDK::lar("native", ok);
        game_.step();
    }

    void pressBack() {
        director().getInput().feedKey(Key::Back, true);
        director().getInput().feedKey(Key::Back, false);
        game_.step();
    }

    Game game_;
    Dice dice_;
    std::set<std::string> scenes_;
    std::set<std::string> screens_;
    std::optional<std::string> fault_;

    /// Those in which it did not play at random.
    int guidedFrames_ = 0;
};

} // namespace

bool runMonkey(const Options& options, int frames, std::ostream& out) {
    const auto fault = Monkey(options).run(frames, out);
    if (fault) {
        logLine("The monkey found a fault: %s", fault->c_str());
    }
    return !fault && missingThings().empty();
}

} // namespace playtest
