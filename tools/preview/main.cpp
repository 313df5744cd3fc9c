/*
 * Command-line program that turns one request into one PNG. main() binds the options to a Request
 * and parses them; run() then starts a headless engine, has the strips made for the requested
 * kind, lays them out on a sheet and saves it. Each stage needs the one before, and a failure on
 * the way ends in a failing exit code.
 */
#include "ContactSheet.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/ProgramFolder.h"
#include "platform/headless/HeadlessPlatform.h"

#include <CLI/CLI.hpp>

namespace preview {
namespace {

// Even the narrowest sheet, 400 wide, leaves each of 64 frames (400 - 20) / 64 - 2 = 3.9 pixels,
// so the zoom that ContactSheet::add works out stays above zero.
constexpr int kMostFrames = 64;

struct Request {
    std::string kind;
    std::string name;
    Selection selection;
    ContactSheet::Style style;
    std::vector<std::string> assets;
    std::string out = "preview.png";
};

void describeOptions(CLI::App& app, Request& request) {
    app.add_option("kind", request.kind)
        ->required()
        ->check(CLI::IsMember({"skeleton", "actor", "particles", "map"}));
    app.add_option("name", request.name, "As spine/jiaose1, basicCandy, red0* or ScrollMap/map01.tmx")
        ->required();
    app.add_option("which", request.selection.patterns,
                   "Patterns of animation names or action numbers; more effects or maps");
    app.add_option("-o,--out", request.out, "The PNG to write")->capture_default_str();
    app.add_option("--assets", request.assets,
                   "Where the compiled content is; beside this program's folder by default");
    app.add_option("--frames", request.selection.frames, "Of each animation, spread evenly")
        ->check(CLI::Range(1, kMostFrames))
        ->capture_default_str();
    app.add_option("--times", request.selection.times, "The moments to show instead, as 0,0.1,0.5")
        ->delimiter(',');
    app.add_option("--zoom", request.style.zoom)->check(CLI::PositiveNumber);
    app.add_option("--width", request.style.width, "Of the sheet, in pixels")
        ->check(CLI::Range(400, engine::Image::kMaxSide))
        ->capture_default_str();
    app.add_flag("--guides", request.style.guides, "Mark each frame's origin");
    app.add_option_function<std::string>(
        "--background",
        [&request](const std::string& hex) {
            // Six digits such as 34407e leave the alpha byte at 0, which would be fully
            // transparent, so alpha is set to 255 whatever the text says.
            request.style.background =
                engine::Color::fromArgb(std::strtoul(hex.c_str(), nullptr, 16)).withAlpha(255);
        },
        "As 34407e");
}

std::vector<Strip> makeStrips(engine::Engine& engine, const Request& request) {
    if (request.kind == "skeleton") {
        return makeSkeletonStrips(request.name, request.selection);
    }
    if (request.kind == "actor") {
        return makeActorStrips(request.name, request.selection);
    }
    // Skeletons and actors load the name and select within it by pattern. Here the name is itself
    // the first pattern, so red0* blue* selects effects of both sorts. Maps take the same list as
    // plain file names, without matching.
    Selection named = request.selection;
    named.patterns.insert(named.patterns.begin(), request.name);
    return request.kind == "particles" ? makeParticleStrips(engine, named) : makeMapStrips(named.patterns);
}

bool run(const Request& request) {
    engine::HeadlessPlatform platform;
    engine::EngineOptions options;
    options.assetFolders =
        request.assets.empty() ? std::vector{engine::programAssets().string()} : request.assets;
    engine::Engine engine(platform.get(), options);

    // Declared after the engine, so the nodes that the strips hold are let go before it is
    // destroyed.
    const std::vector<Strip> strips = makeStrips(engine, request);
    if (strips.empty()) {
        engine::logLine("Nothing of %s is selected", request.name.c_str());
        return false;
    }
    ContactSheet sheet(request.style);
    for (const Strip& strip : strips) {
        sheet.add(strip);
    }
    const auto picture = sheet.draw();
    // The picture is saved before missing content is checked, so an incomplete sheet can still be
    // looked at although the program fails.
    return picture && picture->savePng(request.out) && engine::missingThings().empty();
}

} // namespace
} // namespace preview

int main(int argc, char** argv) { // NOLINT(bugprone-exception-escape)
    CLI::App app(
        "Draws frame strips of a skeleton, an actor or particle effects, or a tile map, as the game would.");
    preview::Request request;
    // The options write straight into the request, which keeps its defaults for those not given.
    preview::describeOptions(app, request);
    // Returns from main by itself on bad options and on --help.
    CLI11_PARSE(app, argc, argv);
    return preview::run(request) ? EXIT_SUCCESS : EXIT_FAILURE;
}
