/*
 * Feeds one input at a time to the engine's loaders and then runs frames, so that the loaded
 * content is also updated and drawn. Every function restarts the sandbox with the input before it
 * adds a node that refers to the input by name. Results are not compared with anything; the
 * functions merely drive the code.
 */
#include "Uses.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/text/Label.h"
#include "engine/tilemap/TileMap.h"
#include "engine/widgets/SimpleParticleSystem.h"

namespace fuzz {

using namespace engine;

void useImage(Sandbox& sandbox, const Input& input) {
    sandbox.restart(input);
    sandbox.getPlatform().graphics.setDecodingImages(true);
    Sandbox::add<Sprite>(input.name);
    sandbox.step();
}

void useSimpleParticles(Sandbox& sandbox, const Input& input) {
    sandbox.restart(input);
    auto* system = Sandbox::add<SimpleParticleSystem>(input.name);
    sandbox.step(40);
    system->resetSystem();
    // Automatic removal is switched on after the last use of the pointer, since the node may
    // delete itself during the steps that follow.
    system->setAutoRemoveOnFinish(true);
    sandbox.step(40);
}

void useSkeleton(Sandbox& sandbox, const Input& input) {
    sandbox.restart(input);
    // The input may be either file of the pair, so both names are built from its stem. Without a
    // dot, rfind() gives npos and the whole name is kept.
    const std::string stem = input.name.substr(0, input.name.rfind('.'));
    const auto data = SkeletonData::load(stem + ".json", Atlas::load(stem + ".atlas"));
    if (!data) {
        return;
    }
    for (const auto& [name, animation] : data->getAnimations()) {
        auto* node = Sandbox::add<SkeletonNode>(data);
        // At ten times the speed, 12 frames cover the time of 120, which helps short animations
        // reach the queued loop.
        node->setTimeScale(10);
        node->setAnimation(0, name, false);
        node->addAnimation(0, name, true);
    }
    for (int frame = 0; frame < 12; ++frame) {
        sandbox.step();
    }
}

void useTileMap(Sandbox& sandbox, const Input& input) {
    sandbox.restart(input);
    // An input that is not the map itself, such as a.tsx, is reached through the map of the same
    // stem.
    Sandbox::add<TileMap>(input.name.substr(0, input.name.rfind('.')) + ".tmx");
    sandbox.step();
}

void useBitmapFont(Sandbox& sandbox, const Input& input) {
    sandbox.restart(input);
    for (const float size : {0.0F, 30.0F}) {
        auto* label =
            Sandbox::add<Label>(FontSpec::bitmap(input.name, size), "AVa 0123456789+:\nTo \u00d7 5");
        label->setStyle(
            {.italic = true, .shadow = TextStyle::Shadow{}, .decoration = TextDecoration::Underline});
        // The width follows the size: 0 for the first label and 120 for the second.
        label->setMaxLineWidth(size * 4);
    }
    sandbox.step();
}

} // namespace fuzz
