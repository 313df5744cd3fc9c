#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "game/scenes/ActivityLevelScene.h"
#include "game/state/GameManager.h"
#include "game/state/Milestones.h"
#include "game/state/Tutorials.h"
#include "tools/playtest/commands/Commands.h"
#include "tools/playtest/driver/Json.h"
#include "tools/playtest/driver/Referee.h"
#include "tools/playtest/policies/GreedyPolicy.h"
#include "varnCore/component/teach/TeachManager.h"
#include "varnCore/component/ui/text/UILabelBase.h"

#include <ostream>
#include <set>

namespace playtest {

using namespace varn;
using namespace varnCore;

namespace {

/// A person looks before each press, and a dialog needs that long to come in.
constexpr int kGlance = engine::kFramesPerSecond / 2;

/// Between two games: enough for a refill and the mini-game.
constexpr int kLongestBreak = 5 * Game::kPatience;
constexpr int kMostGamesPerLevel = 200;

/// The button that leads on. Of several, the first that is offered.
const std::map<std::string, std::vector<std::string>> kWaysOn = {
    {"victory", {"bt2"}},     // continue
    {"fail", {"bt1", "bt2"}}, // revive, retry
    {"ifRate", {"bt1"}},      // yes
    {"rate", {"bt1"}},        // rate
    {"tili", {"bt1", "bt2"}}, // back, feed
    {"victory1", {"bt1"}},    // back
};

int getTutorial() {
    return TeachManager::getInstance()->getCurrentTutorial();
}

bool isOffered(const UIBase* button) {
    return button != nullptr && button->isShown() && button->getEnableUserTouch();
}

bool showsNumber(const UIBase& button, int number) {
    return std::ranges::any_of(button.getChildElements(), [number](const auto& element) {
        const auto* label = dynamic_cast<const UILabelBase*>(element.get());
        return label != nullptr && label->isVisible() && label->getString() == std::to_string(number);
    });
}

/// Plays as a newcomer who takes everything that is offered, by touch alone.
class Traveller {
public:
    Traveller(const Options& options, std::ostream& out) : game_(options), seed_(options.seed), out_(out) {}

    /// Why the journey ended early; none when the level was won.
    std::optional<std::string> travelTo(int lastLevel) {
        game_.waitForMap();
        highestWon_ = runData().getMaxLevelNum() - 1;
        while (!fault_ && highestWon_ < lastLevel) {
            noteWhatIsNew();
            act();
            if (game_.getFrame() - lastPlayed_ > kLongestBreak) {
                fault_ = "stuck on \"" + getTopScreen() + "\"";
            }
        }
        out_ << Json::object({{"max_level", runData().getMaxLevelNum()},
                              {"games", games_},
                              {"frames", game_.getFrame()}})
                    .getText()
             << std::endl;
        return fault_;
    }

private:
    static std::string getTopScreen() {
        const auto popUps = Game::getPopUps();
        return popUps.empty() ? Game::getScreen() : popUps.back();
    }

    void noteWhatIsNew() {
        if (const std::string screen = getTopScreen(); !screen.empty()) {
            note("screen " + screen);
        }
        if (getTutorial() != TeachManager::kNone) {
            note("tutorial " + std::to_string(getTutorial()));
        }
        for (const auto& [key, isSet] : gameManager().getFlags()) {
            if (isSet) {
                note("flag " + key);
            }
        }
    }

    void note(const std::string& thing) {
        if (met_.insert(thing).second) {
            out_ << Json::object({{"met", thing},
                                  {"max_level", runData().getMaxLevelNum()},
                                  {"power", runData().getPower()}})
                        .getText()
                 << std::endl;
        }
    }

    void act() {
        const std::string screen = getTopScreen();
        const GameMainScene* board = GameMainScene::mainScene;
        if (board != nullptr && (board != board_ || board->takesTaps())) {
            playLevel();
        } else if (screen == "game1") {
            headBall();
        } else {
            game_.step(kGlance);
            if (screen == getTopScreen()) {
                noteWhatIsNew();
                pressOn(screen);
            }
        }
    }

    void pressOn(const std::string& screen) {
        if (screen == "map") {
            useMap();
        } else if (screen == "target2") {
            startLevel();
        } else if (screen == "gameMain") {
            game_.press(screen, wantsMiniGame() ? "bt2" : "bt1");
        } else if (const auto ways = kWaysOn.find(screen); ways != kWaysOn.end()) {
            const auto way = std::ranges::find_if(ways->second, [&](const std::string& name) {
                return isOffered(Game::findElement(screen, name));
            });
            if (way != ways->second.end()) {
                game_.press(screen, *way);
            }
        }
    }

    // The map

    void useMap() {
        if (!Game::isScreenAwake()) {
            return;
        }
        if (getTutorial() == tutorial::kPower) {
            game_.press("map", "bt5");
        } else if (getTutorial() == tutorial::kMiniGameButton) {
            game_.press("map", "bt4");
        } else {
            pressLevel(runData().getMaxLevelNum());
        }
    }

    void pressLevel(int level) {
        for (const UIBase* button : Game::listButtons()) {
            if (button->getElementName() == "or4" && showsNumber(*button, level)) {
                game_.press(*button);
                return;
            }
        }
    }

    void startLevel() {
        const bool hasBag = runData().getMaxLevelNum() >= milestone::kGiftBag &&
                            (gameManager().getFlag(flag::kBoxIsOpen) || runData().getOutOfMax());
        game_.press("target2", hasBag && gameManager().giftItemType == GameManager::kNoGift ? "bt3" : "bt2");
    }

    // The mini-game

    bool wantsMiniGame() const {
        return !met_.contains("screen game1") && runData().getStarNum() >= kMiniGameCost;
    }

    void headBall() {
        const auto* scene = dynamic_cast<const ActivityLevelScene*>(engine::director().getRunningScene());
        if (scene != nullptr && scene->isBallInReach()) {
            game_.press("game1", "header-spot");
        } else {
            game_.step();
        }
    }

    // Levels

    /// Also carries on with one that was revived.
    void playLevel() {
        GameMainScene* board = GameMainScene::mainScene;
        const int level = board->getLevelNum();
        if (std::exchange(board_, board) != board) {
            ++games_;
            ++gamesOnThisLevel_;
        }
        Referee referee(game_);
        GreedyPolicy policy(seed_ + games_, false);
        std::optional<Verdict> verdict = referee.awaitOpening();
        noteWhatIsNew();
        verdict = verdict ? *verdict : referee.playOut(policy);
        out_ << Json::object({{"level", level},
                              {"result", verdict->getName()},
                              {"taps", referee.getTaps()},
                              {"boosters", referee.getBoosters()}})
                    .getText()
             << std::endl;

        lastPlayed_ = game_.getFrame();
        if (verdict->result == Result::Won) {
            gamesOnThisLevel_ = 0;
            highestWon_ = std::max(highestWon_, level);
            // The win is stored when its screen comes up.
            game_.stepUntil([] { return Game::isPoppedUp("victory"); });
        } else if (verdict->isFault()) {
            fault_ = engine::formatText("level %d is %s: %s", level, verdict->getName().c_str(),
                                        verdict->why.c_str());
        } else if (gamesOnThisLevel_ >= kMostGamesPerLevel) {
            fault_ = engine::formatText("level %d was lost %d times", level, gamesOnThisLevel_);
        } else if (board->isPlaying()) {
            quitLevel();
        }
    }

    /// Out of a board that has no move left.
    void quitLevel() {
        game_.press("stage", "bt1");
        game_.step(kGlance);
        game_.press("option2", "bt4");
        game_.waitForMap();
    }

    Game game_;
    std::uint32_t seed_;
    std::ostream& out_;

    std::set<std::string> met_;
    std::optional<std::string> fault_;
    engine::Weak<GameMainScene> board_;
    int games_ = 0;
    int gamesOnThisLevel_ = 0;
    int highestWon_ = 0;
    int lastPlayed_ = 0;
};

} // namespace

bool makeJourney(const Options& options, int lastLevel, std::ostream& out) {
    const auto fault = Traveller(options, out).travelTo(lastLevel);
    if (fault) {
        engine::logLine("The journey ended early: %s", fault->c_str());
    }
    return !fault && engine::missingThings().empty();
}

} // namespace playtest
