/*
 * Turns the command line into options and a request, runs the one command that was named, and
 * makes its answer the exit code. The describe functions bind CLI11 options to structs that belong
 * to run, so these must live until parsing is over and hold the user's values only from then on.
 * Options shared by the commands sit on the main app and may also follow the command's name.
 */
#include "engine/base/ProgramFolder.h"
#include "game/state/RunDataManager.h"
#include "tools/playtest/commands/Commands.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <fstream>
#include <iostream>

namespace playtest {
namespace {

constexpr int kSmallestSide = 16;
constexpr int kLargestSide = 8192;
constexpr int kMostTries = 1'000'000;
constexpr int kMostFrames = 1'000'000'000;
constexpr int kMostJobs = 256;

/// Beyond the last level, so that a level without a record can be asked for.
constexpr int kHighestLevel = 2 * varn::kLevelCount;

// Splits at the first equals sign and stores a whole number, with true as 1 and false as 0.
// "PowerBase=5" stores 5, while "PowerBase", "PowerBase=" and "PowerBase=5x" are refused.
void addSetting(Options& options, const std::string& setting) {
    const std::size_t sign = setting.find('=');
    const std::string text = sign != std::string::npos ? setting.substr(sign + 1) : "";
    // from_chars leaves this alone when it finds no number, so the words true and false keep the
    // value given here.
    int value = text == "true" ? 1 : 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Checking where the reading stopped refuses trailing characters, and the error covers empty
    // text and numbers too large for an int.
    if (text != "true" && text != "false" && (error != std::errc() || stop != end)) {
        throw CLI::ValidationError("--set", setting + " is not KEY=NUMBER, KEY=true or KEY=false");
    }
    // Assigns rather than inserts, so the last of several values for a key wins.
    options.settings[setting.substr(0, sign)] = value;
}

void describeCommonOptions(CLI::App& app, Options& options) {
    const auto setSize = [&options](const std::pair<int, int>& size) {
        options.engine.frameSize = {static_cast<float>(size.first), static_cast<float>(size.second)};
    };
    const auto addSettings = [&options](const std::vector<std::string>& settings) {
        for (const std::string& setting : settings) {
            addSetting(options, setting);
        }
    };
    app.add_option("--seed", options.seed, "Of the first try; each further one has the next")
        ->capture_default_str();
    // The delimiter splits "960x640" into the pair 960 and 640, and the range holds for both.
    app.add_option_function<std::pair<int, int>>("--size", setSize, "Of the screen, in pixels")
        ->delimiter('x')
        ->check(CLI::Range(kSmallestSide, kLargestSide))
        ->option_text("WxH");
    // Takes one folder each time it is given. Otherwise the list would also swallow the words
    // after it, such as the command's name.
    app.add_option("--assets", options.engine.assetFolders,
                   "Searched before the built assets, the last first")
        ->allow_extra_args(false)
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR ...");
    app.add_option("--profile", options.engine.profileFolder, "Of the stored settings; in memory when absent")
        ->option_text("DIR");
    app.add_option_function<std::vector<std::string>>("--set", addSettings, "A stored setting")
        ->allow_extra_args(false)
        ->option_text("KEY=VALUE ...");
    app.add_flag("--quads", options.buildsQuads, "Build every frame's quads, though nobody sees them");
    app.add_option("--jobs", options.jobs, "How many games run at once")->check(CLI::Range(1, kMostJobs));
}

CLI::App* describeLevels(CLI::App& app, LevelsRequest& request) {
    CLI::App* command = app.add_subcommand("levels", "Plays each level several times");
    const CLI::Range level(0, kHighestLevel);
    command->add_option("--from", request.from)->check(level)->capture_default_str();
    CLI::Option* to = command->add_option("--to", request.to, "By default, the same level")->check(level);
    command->add_option("--tries", request.tries)->check(CLI::Range(1, kMostTries))->capture_default_str();
    command
        ->add_option_function<std::string>("--policy",
                                           [&request](const std::string& name) {
                                               // The check below runs before this function, so a
                                               // name other than greedy can only be random here.
                                               request.policy =
                                                   name == "greedy" ? PolicyKind::Greedy : PolicyKind::Random;
                                           })
        ->check(CLI::IsMember({"greedy", "random"}));
    command->add_flag("--boosters", request.boosters, "Use a booster in some turns");
    // Runs once the command's options are parsed, so the order of --from and --to does not matter.
    // "--from 5" alone plays 5 to 5, and "--from 5 --to 3" is refused.
    command->callback([&request, to] {
        request.to = to->empty() ? request.from : request.to;
        if (request.to < request.from) {
            throw CLI::ValidationError("--to", "must not be less than --from");
        }
    });
    return command;
}

// Needs describeCommonOptions to have run on the same app, since looking up --profile throws when
// that option does not exist.
CLI::App* describeJourney(CLI::App& app, JourneyRequest& request) {
    CLI::App* command = app.add_subcommand("journey", "Plays the whole game by touch until a level is won");
    command->add_option("--to", request.to)->required()->check(CLI::Range(1, varn::kLevelCount));
    command->add_option("--snapshots", request.snapshotFolder, "Gets a copy of each state of the profile")
        ->needs(app.get_option("--profile"))
        ->option_text("DIR");
    return command;
}

bool runScriptFile(const Options& options, const std::string& path) {
    if (path == "-") {
        return runScript(options, std::cin, std::cout);
    }
    std::ifstream file(path);
    return runScript(options, file, std::cout);
}

int run(int argc, char** argv) {
    CLI::App app("Plays the real game without a window, through real touches, as fast as it can.");
    // Subcommands inherit fallthrough when they are added, so it has to be set before the first of
    // them.
    app.require_subcommand(1)->fallthrough();
    Options options;
    describeCommonOptions(app, options);

    LevelsRequest request;
    const CLI::App* levels = describeLevels(app, request);
    JourneyRequest route;
    const CLI::App* journey = describeJourney(app, route);
    int frames = 0;
    CLI::App* monkey = app.add_subcommand("monkey", "Does random things to the game");
    monkey->add_option("--frames", frames)->required()->check(CLI::Range(1, kMostFrames));
    std::string scriptFile;
    CLI::App* script = app.add_subcommand("script", "Runs one step per line, starting on the map");
    script->add_option("file", scriptFile, "- for standard input")
        ->required()
        ->check(CLI::ExistingFile | CLI::IsMember({"-"}));
    // Returns from run on a parse error or a request for help. The validation errors thrown by
    // addSetting and the levels callback end here too.
    CLI11_PARSE(app, argc, argv);

    auto& folders = options.engine.assetFolders;
    // Folders are searched from the last to the first, so the built assets go to the front as the
    // fallback. "--assets a --assets b" searches b, then a, then the built ones.
    folders.insert(folders.begin(), engine::programAssets());
    // Exactly one command was parsed, so the last branch can only be the script.
    const bool passed = levels->parsed()    ? playLevels(options, request, std::cout)
                        : journey->parsed() ? makeJourney(options, route, std::cout)
                        : monkey->parsed()  ? runMonkey(options, frames, std::cout)
                                            : runScriptFile(options, scriptFile);
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace playtest

int main(int argc, char** argv) { // NOLINT(bugprone-exception-escape)
    return playtest::run(argc, argv);
}
