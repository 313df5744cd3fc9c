/*
 * Plays every level of a range a fixed number of times and reports each game as JSON text with a
 * pass flag. playLevels maps a job index to a level and a seed, play runs that game through a
 * Referee with a policy, and report turns the verdict into the result. The work captures one Game
 * by reference, so warmUp has to run before the workers do.
 */
#include "engine/base/Log.h"
#include "game/state/GameState.h"
#include "tools/playtest/commands/Commands.h"
#include "tools/playtest/driver/Json.h"
#include "tools/playtest/driver/Referee.h"
#include "tools/playtest/driver/Workers.h"
#include "tools/playtest/policies/GreedyPolicy.h"
#include "tools/playtest/policies/RandomPolicy.h"

#include <memory>

namespace playtest {
namespace {

struct Try {
    int level;
    std::uint32_t seed;
};

Report report(Try game, const Verdict& verdict, int taps, int frames) {
    Json::Members members{{"level", game.level},
                          {"seed", game.seed},
                          {"result", verdict.getName()},
                          {"taps", taps},
                          {"frames", frames}};
    if (!verdict.why.empty()) {
        members.emplace_back("why", verdict.why);
    }
    // A verdict without fault still fails when the engine has noted missing things.
    return {Json::object(members).getText(), !verdict.isFault() && engine::missingThings().empty()};
}

std::unique_ptr<Policy> makePolicy(const LevelsRequest& request, std::uint32_t seed) {
    if (request.policy == PolicyKind::Greedy) {
        return std::make_unique<GreedyPolicy>(seed, request.boosters);
    }
    return std::make_unique<RandomPolicy>(seed, request.boosters);
}

Report play(Game& game, const LevelsRequest& request, Try attempt) {
    const int start = game.getFrame();
    Referee referee(game);
    std::optional<Verdict> verdict = referee.enter(attempt.level, attempt.seed);
    // A verdict from enter ends the attempt at once, and no policy is made.
    if (!verdict) {
        verdict = referee.playOut(*makePolicy(request, attempt.seed));
    }
    // Taken before emptyStage, which runs two more frames that are not part of the game.
    const int frames = game.getFrame() - start;
    // The stage is emptied whatever the verdict. A leak replaces only a verdict that is no fault,
    // so the first cause is kept.
    if (const auto leak = game.emptyStage(); leak && !verdict->isFault()) {
        verdict = {Result::Broken, *leak};
    }
    return report(attempt, *verdict, referee.getTaps(), frames);
}

/// Loads once what every worker would, and leaves an empty stage, so that no game depends on the one before.
void warmUp(Game& game) {
    game.waitUntilLoaded();
    game.emptyStage();
}

} // namespace

bool playLevels(const Options& options, const LevelsRequest& request, std::ostream& out) {
    Game game(options);
    warmUp(game);
    const auto tryOf = [&](int index) {
        // With from 5, tries 3 and seed 100, index 4 gives level 5 + 4 / 3 = 6 and seed 100 + 4 %
        // 3 = 101. Each level meets the same seeds.
        return Try{request.from + index / request.tries, options.seed + index % request.tries};
    };
    const Workers workers{
        .work = [&](int index) { return play(game, request, tryOf(index)); },
        .explainLoss =
            [&](int index, bool hung, const std::string& why) {
                return report(tryOf(index), {hung ? Result::Stuck : Result::Broken, "the game died: " + why},
                              0, 0);
            },
        .jobs = options.jobs,
    };
    // Both ends count: levels 5 to 7 with 3 tries make 9 games.
    return workers.run((request.to - request.from + 1) * request.tries, out);
}

} // namespace playtest
