/*
 * Runs a headless engine for one input after another and acts as its player. restart rebuilds
 * platform, engine and managers and ends in accept, which can also be called alone to swap the
 * input in a running engine. accept writes the input to the scratch folder and seeds the random
 * numbers from its bytes. The gestures then draw on those numbers and on the nodes in the running
 * scene, and step moves the time on.
 */
#include "Sandbox.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "tests/support/EngineTest.h"
#include "varnCore/component/core/SoundManager.h"
#include "varnCore/component/editorData/AIDataManager.h"
#include "varnCore/component/editorData/EditorDataManager.h"
#include "varnCore/component/editorData/ParticleDataManager.h"
#include "varnCore/component/editorData/SceneCommonDataManager.h"
#include "varnCore/component/editorData/TovoActionDataManager.h"
#include "varnCore/component/particle/ExtendParticleDataManager.h"
#include "varnCore/component/teach/TeachManager.h"
#include "varnCore/component/ui/TovoActionCreater.h"
#include "varnCore/component/ui/UIManager.h"
#include "varnCore/component/ui/controllers/ControlManager.h"
#include "varnCore/component/ui/pictures/UIVideoPlayBoxCache.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace fuzz {
namespace {

using namespace engine;
using namespace varnCore;

constexpr Size kScreenSize{720, 1280};

// A process for each input would hide the coverage from the fuzzer.
template <class... Managers>
void renew() {
    ((std::destroy_at(Managers::getInstance()), std::construct_at(Managers::getInstance())), ...);
}

// Children of a node outside the screen are still visited, as they may lie inside it. A node of
// 100 x 40 offers its local point (50, 20), converted to world space.
void collectCentres(const Node& node, std::vector<Vec2>& centres) {
    const Size size = node.getContentSize();
    const Vec2 centre = node.convertToWorldSpace({size.width / 2, size.height / 2});
    if (Rect{0, 0, kScreenSize.width, kScreenSize.height}.contains(centre)) {
        centres.push_back(centre);
    }
    for (const auto& child : node.getChildren()) {
        collectCentres(*child, centres);
    }
}

} // namespace

Sandbox::Sandbox() {
    if (std::getenv("FUZZ_LOG") == nullptr) {
        setLogSink([](std::string_view /*line*/) {});
    }
}

void Sandbox::restart(const Input& input) {
    // The engine goes first, while the managers and the platform that it was built on still exist.
    engine_.reset();
    // Each manager is destroyed and built again at the same address, in the order given. One that
    // isn't listed keeps what earlier inputs left in it.
    renew<TeachManager, TeachDataManager, UIManager, ControlManager, UIVideoPlayBoxCache, TovoActionCreater,
          TovoActionDataManager, ExtendParticleDataManager, EditorDataManager, AIDataManager,
          ParticleDataManager, SceneCommonDataManager, SoundManager>();
    platform_.emplace();
    engine_.emplace(platform_->get(),
                    EngineOptions{kScreenSize, {support::builtAssets(), input.folder, scratch_.getPath()}});
    director().showScene(create<Scene>());
    step();
    // Comes after the first frame, so that the records are cleared and the seeds set just before
    // the use begins.
    accept(input);
}

void Sandbox::accept(const Input& input) {
    // Receives errors from remove_all, so a file that can't be deleted doesn't throw.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(scratch_.getPath())) {
        std::filesystem::remove_all(entry, error);
    }
    scratch_.write(input.name, input.bytes);
    forgetMissingThings();
    platform_->audio.clear();
    platform_->host.clear();

    // The sandbox, the engine and the C library each get a seed that follows from the bytes.
    // Folder and name play no part in it.
    random_.seed(std::hash<std::string>()(input.getText()));
    seedRandom(random_());
    std::srand(random_());
}

void Sandbox::step(int frames) {
    // step(5) runs four frames unseen and the fifth through runFrame. At least one frame runs,
    // even for a count of 0.
    for (int frame = 1; frame < frames; ++frame) {
        engine_->runFrameUnseen();
    }
    engine_->runFrame();
}

void Sandbox::tap(Vec2 point) {
    director().getInput().feedTap(point);
    step();
}

Vec2 Sandbox::choosePoint() {
    std::vector<Vec2> points;
    collectCentres(*director().getRunningScene(), points);
    // One point anywhere on the screen keeps the list from being empty. With nine nodes in view,
    // nine choices in ten still land on a node.
    points.push_back({choose(720), choose(1280)});
    return points[choose(points.size())];
}

void Sandbox::fidget(int gestures) {
    engine::Input& input = director().getInput();
    for (int gesture = 0; gesture < gestures; ++gesture) {
        Vec2 point = choosePoint();
        input.feedTouch(TouchPhase::Began, 0, point);
        step();
        // One gesture in three becomes a drag. Its end is chosen after a frame has passed, so it
        // can land on something that the touch brought up.
        if (choose(3) == 0) {
            point = choosePoint();
            input.feedTouch(TouchPhase::Moved, 0, point);
            step();
        }
        // Lifts the finger where it last was, so no touch stays down for the next gesture.
        input.feedTouch(TouchPhase::Ended, 0, point);
        step(1 + choose(4));
    }
}

} // namespace fuzz
