/*
 * Plays the game from its stored profile until a given level is won, printing a JSON line for each
 * game and for each thing met for the first time. Traveller loops over small decisions: it plays a
 * board that is ready, lets the guide lead it to the next one, or measures memory on the map. A
 * problem is kept in fault_, which ends the loop and becomes the journey's answer. Snapshots runs
 * beside this as the game's observer and copies the profile when it changes.
 */
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "game/state/GameManager.h"
#include "tools/playtest/commands/Commands.h"
#include "tools/playtest/driver/Guide.h"
#include "tools/playtest/driver/Json.h"
#include "tools/playtest/driver/Referee.h"
#include "tools/playtest/policies/GreedyPolicy.h"
#include "varnCore/component/teach/TeachManager.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace playtest {

using namespace varn;
using varnCore::TeachManager;

namespace {

constexpr int kMostGamesPerLevel = 200;
constexpr int kLevelsPerWeighing = 100;

// The second number in statm is the resident pages: 300 pages of 4096 bytes give 1200. Where the
// file cannot be read, the result is 0.
std::int64_t getResidentKilobytes() {
    std::int64_t mappedPages = 0;
    std::int64_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) / 1024;
}

/// Copies the profile to a folder named after the frame, whenever it has changed.
class Snapshots {
public:
    Snapshots(const std::string& profile, const std::string& folder)
        : file_(std::filesystem::absolute(profile) / "settings.json"), folder_(folder) {}

    // Frame 1200 goes to a folder named 1200. A profile that cannot be read counts as empty text,
    // which is also the starting state, so nothing is copied before there is something to copy.
    void take(int frame) {
        const std::string text = engine::Files().readText(file_).value_or("");
        if (std::exchange(last_, text) != text) {
            const std::filesystem::path copy = folder_ / std::to_string(frame);
            // Not looked at, because a folder that could not be made lets the write below fail,
            // and that is logged.
            std::error_code error;
            std::filesystem::create_directories(copy, error);
            if (!(std::ofstream(copy / file_.filename()) << text)) {
                engine::logLine("Cannot copy the profile to %s", copy.c_str());
            }
        }
    }

private:
    std::filesystem::path file_;
    std::filesystem::path folder_;
    std::string last_;
};

/// Plays as a newcomer who takes everything that is offered, by touch alone.
class Traveller {
public:
    Traveller(Game& game, std::uint32_t seed, std::ostream& out) : game_(game), seed_(seed), out_(out) {}

    /// Why the journey ended early; none when the level was won.
    std::optional<std::string> travelTo(int lastLevel) {
        game_.waitForMap();
        // The highest level reached is still to be won, so with 12 reached, 11 are won.
        highestWon_ = runData().getMaxLevelNum() - 1;
        // A weighing that is due keeps the loop going after the last level is won, so that its
        // figures are still printed.
        while (!fault_ && (highestWon_ < lastLevel || isWeighingDue_)) {
            noteWhatIsNew();
            act();
            // Counts the frames since a game was last played out, so wandering through screens
            // without reaching a board ends the journey.
            if (game_.getFrame() - lastPlayed_ > Guide::kLongestWay) {
                fault_ = "stuck on \"" + Game::getTopScreen() + "\"";
            }
        }
        print({{"max_level", runData().getMaxLevelNum()}, {"games", games_}, {"frames", game_.getFrame()}});
        return fault_;
    }

private:
    // endl flushes, so each line is out even if the game stops abruptly later.
    void print(const Json::Members& members) { out_ << Json::object(members).getText() << std::endl; }

    void noteWhatIsNew() {
        if (const std::string screen = Game::getTopScreen(); !screen.empty()) {
            note("screen " + screen);
        }
        if (const int tutorial = TeachManager::getInstance()->getCurrentTutorial();
            tutorial != TeachManager::kNone) {
            note("tutorial " + std::to_string(tutorial));
        }
        for (const auto& [key, isSet] : gameManager().getFlags()) {
            if (isSet) {
                note("flag " + key);
            }
        }
    }

    // The insertion succeeds only the first time, so each thing is printed once in a journey.
    void note(const std::string& thing) {
        if (met_.insert(thing).second) {
            print(
                {{"met", thing}, {"max_level", runData().getMaxLevelNum()}, {"power", runData().getPower()}});
        }
    }

    // Takes one step and leaves the next choice to the loop. A board not seen before is played
    // even if it takes no taps yet, since playLevel waits for its opening; a known one must take
    // taps again, as after a revival.
    void act() {
        const GameMainScene* board = GameMainScene::mainScene;
        if (board != nullptr && (board != board_ || board->takesTaps())) {
            playLevel();
        } else if (board != nullptr && Game::getTopScreen() == "stage") {
            // A result or a revival is on its way.
            game_.step();
        } else if (isWeighingDue_ && board == nullptr) {
            weighMap();
        } else {
            guide_.setDestination(runData().getMaxLevelNum());
            guide_.moveOn();
        }
    }

    /// As soon as it is built, before the arrival adds whatever this level brings.
    void weighMap() {
        // If the map does not come, the weighing stays due and is tried again.
        if (game_.waitForMap()) {
            isWeighingDue_ = false;
            print({{"map_after", highestWon_},
                   {"nodes", engine::Node::getLiveCount()},
                   {"resident_kb", getResidentKilobytes()}});
        }
    }

    /// Also carries on with one that was revived.
    void playLevel() {
        GameMainScene* board = GameMainScene::mainScene;
        const int level = board->getLevelNum();
        // A revived game has the same board and does not count as a new one.
        if (std::exchange(board_, board) != board) {
            ++games_;
            ++gamesOnThisLevel_;
        }
        Referee referee(game_);
        // The count gives each game its own seed: with seed 7, the third game uses 10.
        GreedyPolicy policy(seed_ + games_, false);
        // A verdict at this point means that the game is settled before the first tap; otherwise
        // the policy plays it out. What the opening brought is noted in between, before play can
        // cover it.
        std::optional<Verdict> verdict = referee.awaitOpening();
        noteWhatIsNew();
        verdict = verdict ? *verdict : referee.playOut(policy);
        print({{"level", level},
               {"result", verdict->getName()},
               {"taps", referee.getTaps()},
               {"boosters", referee.getBoosters()}});

        lastPlayed_ = game_.getFrame();
        if (verdict->result == Result::Won) {
            gamesOnThisLevel_ = 0;
            highestWon_ = std::max(highestWon_, level);
            // Due after levels 100, 200 and so on; other wins clear it.
            isWeighingDue_ = level % kLevelsPerWeighing == 0;
            // The next level is reached when the won screen comes up.
            game_.stepUntil([] { return Game::isPoppedUp("victory"); });
        } else if (verdict->isFault()) {
            fault_ = engine::formatText("level %d is %s: %s", level, verdict->getName().c_str(),
                                        verdict->why.c_str());
        } else if (gamesOnThisLevel_ >= kMostGamesPerLevel) {
            // Counts the games since the last win, so the 200th without one gives up.
            fault_ = engine::formatText("level %d was lost %d times", level, gamesOnThisLevel_);
        } else if (board->isPlaying() && !guide_.reachNewLevel()) {
            fault_ = engine::formatText("level %d has no move left, and no way out", level);
        }
    }

    Game& game_;
    Guide guide_{game_};
    std::uint32_t seed_;
    std::ostream& out_;

    std::set<std::string> met_;
    std::optional<std::string> fault_;
    engine::Weak<GameMainScene> board_;
    int games_ = 0;
    int gamesOnThisLevel_ = 0;
    int highestWon_ = 0;
    int lastPlayed_ = 0;
    bool isWeighingDue_ = false;
};

} // namespace

bool makeJourney(const Options& options, const JourneyRequest& request, std::ostream& out) {
    Game game(options);
    if (!request.snapshotFolder.empty()) {
        // The lambda owns the snapshots and is mutable because taking one changes the remembered
        // text.
        game.setObserver(
            [&game, snapshots = Snapshots(options.engine.profileFolder, request.snapshotFolder)]() mutable {
                snapshots.take(game.getFrame());
            });
    }
    const auto fault = Traveller(game, options.seed, out).travelTo(request.to);
    if (fault) {
        engine::logLine("The journey ended early: %s", fault->c_str());
    }
    // A journey that reached its goal still fails if the engine has noted missing things.
    return !fault && engine::missingThings().empty();
}

} // namespace playtest
