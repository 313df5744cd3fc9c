/*
 * Runs a script of steps against one Game, a line at a time, and stops at the first failure.
 * runScript waits for the map, then hands each line to Interpreter::run, which picks a method by
 * the first word and lets it read the rest. The steps share the Game, the Referee built on it and
 * the seed, so each step starts from whatever the one before it left on stage.
 */
#include "engine/base/Log.h"
#include "tools/playtest/commands/Commands.h"
#include "tools/playtest/driver/BoardChecks.h"
#include "tools/playtest/driver/Json.h"
#include "tools/playtest/driver/Referee.h"
#include "tools/playtest/driver/Screenshot.h"

#include <iomanip>
#include <sstream>

namespace playtest {

using namespace varn;

namespace {

/// Why a step failed; none when it went well.
using Failure = std::optional<std::string>;

const Failure kWrongArguments = "these are not its arguments";
const Failure kNoLevel = "no level is running";

/// True when the rest of the line is exactly these.
template <class... Values>
bool read(std::istream& line, Values&... values) {
    ((line >> values), ...);
    // A word left over makes the arguments wrong, so "wait 5 6" is refused. Called with no values,
    // read only checks that the line has nothing more.
    std::string surplus;
    return !line.fail() && !(line >> surplus);
}

// Only a fault stops the script. Any other verdict becomes none, and the next line runs.
Failure failureOf(const std::optional<Verdict>& verdict) {
    return verdict && verdict->isFault() ? Failure(verdict->getName() + ": " + verdict->why) : std::nullopt;
}

bool isResultUp() {
    return Game::isPoppedUp("victory") || Game::isPoppedUp("fail");
}

void describeBoard(const GameMainScene& board, Json::Members& state) {
    std::vector<Json> goals;
    // Codes and counts are paired by index, so the two lists have to be equally long.
    for (std::size_t goal = 0; goal < board.getGoalCodes().size(); ++goal) {
        goals.push_back(Json::array({board.getGoalCodes()[goal], board.getGoalCounts()[goal]}));
    }
    std::vector<Json> pieces;
    const auto add = [&pieces](Cell cell, int code, int life) {
        pieces.push_back(Json::object({{"x", cell.x}, {"y", cell.y}, {"code", code}, {"life", life}}));
    };
    for (const ContainerObject* piece : listPieces(board)) {
        add(piece->getCoord(), piece->getObjectType(), piece->getLife());
    }
    // listPieces does not read countDownList, so these are added here, with the turns left in the
    // place of life.
    for (const auto& candy : board.getObjects().countDownList) {
        add(candy->getCoord(), codes::kCountdown, candy->getCounter()->getTurnsLeft());
    }
    state.insert(state.end(), {{"moves", board.getMovesLeft()},
                               {"score", static_cast<int>(board.getScore())},
                               {"goals", Json::array(goals)},
                               {"pieces", Json::array(pieces)}});
}

class Interpreter {
public:
    Interpreter(const Options& options, std::ostream& out) : game_(options), seed_(options.seed), out_(out) {}

    bool start() { return game_.waitForMap(); }

    Failure run(const std::string& text) {
        using Step = Failure (Interpreter::*)(std::istream&);
        static const std::map<std::string, Step> kSteps = {
            {"wait", &Interpreter::wait},     {"level", &Interpreter::level},
            {"cell", &Interpreter::cell},     {"booster", &Interpreter::booster},
            {"press", &Interpreter::press},   {"tap", &Interpreter::tap},
            {"settle", &Interpreter::settle}, {"shot", &Interpreter::shot},
            {"state", &Interpreter::state},
        };
        std::istringstream line(text);
        std::string name;
        // Blank lines, and those whose first word starts with #, count as success and do nothing.
        if (!(line >> name) || name.front() == '#') {
            return std::nullopt;
        }
        const auto step = kSteps.find(name);
        // The name is already read from the stream, so the step sees only its arguments.
        return step != kSteps.end() ? (this->*step->second)(line) : "there is no such step";
    }

private:
    Failure wait(std::istream& line) {
        int frames = 0;
        if (!read(line, frames)) {
            return kWrongArguments;
        }
        // Zero or a negative number runs no frame and still succeeds.
        game_.step(frames);
        return std::nullopt;
    }

    Failure level(std::istream& line) {
        int number = 0;
        if (!read(line, number)) {
            return kWrongArguments;
        }
        const auto verdict = referee_.enter(number, seed_);
        // After a refusal the game runs on until the map shows, so that the next step can start
        // from there. The verdict is then judged like any other.
        if (verdict && verdict->result == Result::Refused) {
            game_.waitForMap();
        }
        return failureOf(verdict);
    }

    Failure cell(std::istream& line) {
        Cell cell;
        if (!read(line, cell.x, cell.y)) {
            return kWrongArguments;
        }
        if (GameMainScene::mainScene == nullptr) {
            return kNoLevel;
        }
        referee_.tapCell(cell);
        return std::nullopt;
    }

    Failure booster(std::istream& line) {
        int number = 0;
        Cell cell;
        // Valid numbers run from 0 to booster::kCount - 1. The range is tested only once all three
        // values have been read.
        if (!read(line, number, cell.x, cell.y) || number < 0 || number >= booster::kCount) {
            return kWrongArguments;
        }
        if (GameMainScene::mainScene == nullptr) {
            return kNoLevel;
        }
        referee_.useBooster(number, cell);
        return std::nullopt;
    }

    // The element is the last word, since a screen's name may have two.
    Failure press(std::istream& line) {
        std::string screen;
        std::string element;
        // Each new word pushes the previous one into screen. For "teach 3 ok", screen goes from
        // empty to "teach" to "teach 3", and element ends as "ok". A name with blanks may also be
        // put in quotes.
        for (std::string word; line >> std::quoted(word);) {
            screen += (screen.empty() ? "" : " ") + std::exchange(element, word);
        }
        // A single word stays in element and leaves screen empty, so a lone word is refused just
        // like no word at all.
        if (screen.empty()) {
            return kWrongArguments;
        }
        return game_.press(screen, element) ? std::nullopt : Failure("no such element is on stage");
    }

    Failure tap(std::istream& line) {
        engine::Vec2 point{0, 0};
        if (!read(line, point.x, point.y)) {
            return kWrongArguments;
        }
        game_.tap(point);
        return std::nullopt;
    }

    Failure settle(std::istream& line) {
        if (!read(line)) {
            return kWrongArguments;
        }
        if (GameMainScene::mainScene == nullptr) {
            return kNoLevel;
        }
        // The referee judges the turn first, and its fault ends the step before any further
        // waiting.
        if (Failure failure = failureOf(referee_.settle())) {
            return failure;
        }
        // The board is looked up anew at each test, because frames run in between and the level
        // may go away. That counts as settled, as does a result on show.
        const bool isSettled = game_.stepUntil([] {
            const GameMainScene* board = GameMainScene::mainScene;
            return board == nullptr || board->takesTaps() || isResultUp();
        });
        return isSettled ? std::nullopt : Failure("stuck: the board takes no taps, and no result is shown");
    }

    Failure shot(std::istream& line) {
        std::string path;
        // The path is the whole rest of the line, so it may hold blanks. Those in front of it are
        // dropped, and an empty rest is refused.
        if (!std::getline(line >> std::ws, path)) {
            return kWrongArguments;
        }
        return saveScreenshot(game_.getEngine(), path) ? std::nullopt : Failure("nothing was saved");
    }

    Failure state(std::istream& line) {
        if (!read(line)) {
            return kWrongArguments;
        }
        Json::Members state{
            {"frame", game_.getFrame()},
            {"screen", Game::getScreen()},
            {"popups", Json::arrayOf(Game::getPopUps())},
            {"level", runData().getLevelNum()},
            {"max_level", runData().getMaxLevelNum()},
            {"power", runData().getPower()},
            {"stars", runData().getStarNum()},
        };
        // Outside a level the state simply lacks the moves, score, goals and pieces.
        if (const GameMainScene* board = GameMainScene::mainScene) {
            describeBoard(*board, state);
        }
        out_ << Json::object(state).getText() << std::endl;
        return std::nullopt;
    }

    // Has to stay declared before referee_, whose initializer takes it: members are built in the
    // order of their declaration.
    Game game_;
    Referee referee_{game_};
    std::uint32_t seed_;
    // Not owned, so the stream has to outlive the interpreter.
    std::ostream& out_;
};

} // namespace

bool runScript(const Options& options, std::istream& script, std::ostream& out) {
    Interpreter interpreter(options, out);
    if (!interpreter.start()) {
        engine::logLine("The map did not open");
        return false;
    }
    // Blank and comment lines are counted too, so the number in the log matches the line in the
    // script.
    int number = 1;
    for (std::string line; std::getline(script, line); ++number) {
        if (const Failure failure = interpreter.run(line)) {
            engine::logLine("Line %d, \"%s\": %s", number, line.c_str(), failure->c_str());
            return false;
        }
    }
    // Even when all steps went well, the script fails if the engine has noted missing things.
    return engine::missingThings().empty();
}

} // namespace playtest
