/*
 * Turns skeletons, actors, particle effects and tile maps into strips of still nodes. The animated
 * kinds share one path: walk the animations, drop those that the selection does not match, find
 * the duration, and give makeStrip a function that builds a node for one moment. No node is
 * rewound or reused; each is brought to its moment from the start. Effects also need a running
 * scene and real engine frames, and their length is found by playing them. Maps skip all this and
 * give one frame each.
 */
#include "Strip.h"

#include "engine/Engine.h"
#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/text/Label.h"
#include "engine/tilemap/TileMap.h"
#include "varnCore/component/animation/AniPlayer.h"
#include "varnCore/component/editorData/EditorDataManager.h"
#include "varnCore/component/editorData/SceneCommonDataManager.h"
#include "varnCore/component/particle/ExtendParticleDataManager.h"

#include <fnmatch.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace preview {

using namespace engine;
using namespace varnCore;

namespace {

constexpr Color kMarkColor{255, 0, 255, 255};
constexpr Size kMarkSize{10, 10};
constexpr float kMarkTextSize = 26;
constexpr float kLongestEffect = 4;

bool isSelected(const std::string& name, const Selection& selection) {
    const auto matches = [&](const std::string& pattern) {
        return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
    };
    return selection.patterns.empty() ||
           std::any_of(selection.patterns.begin(), selection.patterns.end(), matches);
}

std::vector<float> chooseTimes(float duration, const Selection& selection) {
    if (!selection.times.empty()) {
        return selection.times;
    }
    std::vector<float> times{0};
    // Both ends are included: 8 frames of 1.4 seconds lie 0.2 apart, from 0 to 1.4. A single frame
    // never enters the loop, so the division by frames - 1 cannot meet a zero, and an animation
    // without length gives moment 0 alone.
    for (int frame = 1; duration > 0 && frame < selection.frames; ++frame) {
        times.push_back(duration * static_cast<float>(frame) / static_cast<float>(selection.frames - 1));
    }
    return times;
}

Strip makeStrip(const std::string& title, float duration, const Selection& selection,
                const std::function<Ref<Node>(float time)>& makeNode) {
    Strip strip{title, {}};
    const std::vector<float> times = chooseTimes(duration, selection);
    for (const float time : times) {
        strip.frames.push_back({times.size() > 1 ? formatText("%.2f", time) : "", makeNode(time)});
    }
    return strip;
}

/// Nothing for an action that never shows anything, as those that fill gaps between fixed numbers.
std::optional<float> getDuration(const AnimationData& data, int action) {
    int ticks = 0;
    bool showsSomething = false;
    for (int index = 0; index < data.getSequenceCount(action); ++index) {
        const AnimationData::Sequence& sequence = data.getSequence(action, index);
        ticks += sequence.duration;
        showsSomething = showsSomething || !data.getFrameModules(sequence.frame).empty();
    }
    // The first tick counts as time 0, so sequences of 3 and 5 ticks have their last tick at 7
    // frame times, not 8.
    return showsSomething ? std::optional(static_cast<float>(ticks - 1) * kFrameTime) : std::nullopt;
}

struct PlayedEffect {
    Ref<Node> node;
    float time = 0;
};

/// Plays an effect, alike every time, until `time` or its end. The node also holds whatever it has spawned.
PlayedEffect playEffect(Engine& engine, const std::string& name, float time) {
    // Each moment is a separate play, so both random sources are reset; otherwise the frames of
    // one strip would show different runs.
    std::srand(1);
    seedRandom(1);
    PlayedEffect played{makeRef<Node>()};
    played.node->addChild(ExtendParticleDataManager::getInstance()->createParticleGroupByName(name));
    director().getRunningScene()->addChild(played.node);
    // The node runs out of children once the effect is over, which ends the loop early. The
    // comparison lets even time 0 run one frame, and the time reached tells the caller how long
    // the effect lasted.
    for (; played.time <= time && !played.node->getChildren().empty(); played.time += kFrameTime) {
        engine.runFrameUnseen();
    }
    // Later plays run the same scene, so the node has to leave it to keep this moment; the
    // reference in the result keeps it alive.
    played.node->removeFromParent();
    return played;
}

void markObject(TileMap& map, const MapObject& object, const std::string& text) {
    auto* mark = create<ColorLayer>(kMarkColor, kMarkSize);
    mark->setPosition(object.position - kMarkSize.centre());
    map.addChild(mark);
    auto* label = create<Label>(FontSpec::system(kMarkTextSize), text, TextStyle{.outline = {{kBlack, 2}}});
    label->setAnchorPoint({0, 0});
    label->setPosition(object.position);
    map.addChild(label);
}

} // namespace

std::vector<Strip> makeSkeletonStrips(const std::string& path, const Selection& selection) {
    std::vector<Strip> strips;
    const auto data = SkeletonData::load(path + ".json", Atlas::load(path + ".atlas"));
    if (data == nullptr) {
        return strips;
    }
    for (const auto& entry : data->getAnimations()) {
        const SkeletonAnimation& animation = entry.second;
        if (isSelected(animation.name, selection)) {
            strips.push_back(makeStrip(animation.name, animation.duration, selection, [&](float time) {
                auto* node = create<SkeletonNode>(data);
                node->setAnimation(0, animation.name, false);
                node->update(time);
                return node;
            }));
        }
    }
    return strips;
}

std::vector<Strip> makeActorStrips(const std::string& name, const Selection& selection) {
    SceneCommonDataManager::getInstance()->initWithFile("Scene/scene.config");
    const auto data = EditorDataManager::getInstance()->getAnimationDataBy(name);
    std::vector<Strip> strips;
    // An unknown actor has no data, so the loop is not entered and the result is empty.
    for (int action = 0; data != nullptr && action < data->getActionCount(); ++action) {
        const std::optional<float> duration = getDuration(*data, action);
        // Action numbers are matched as text, so the pattern 1* selects 10 as well as 1.
        if (duration && isSelected(std::to_string(action), selection)) {
            strips.push_back(makeStrip(std::to_string(action), *duration, selection, [&](float time) {
                AniPlayer* player = AniPlayer::create(name, action, 0, false, AniPlayState::Once);
                // Both ends count, so time 0 still gets one update and 7 frame times get 8, which
                // matches getDuration. Rounding matters because a quotient such as 6.9999 would
                // otherwise be cut to 6.
                for (long tick = 0; tick <= std::lround(time / kFrameTime); ++tick) {
                    player->update(kFrameTime);
                }
                return player;
            }));
        }
    }
    return strips;
}

std::vector<Strip> makeParticleStrips(Engine& engine, const Selection& selection) {
    auto* effects = ExtendParticleDataManager::getInstance();
    effects->initWithFile("ParticleEx/particle.bin");
    // playEffect adds its node to the running scene, so there has to be one before the first
    // effect is played.
    director().showScene(create<Scene>());
    engine.runFrameUnseen();

    std::vector<Strip> strips;
    for (const std::string& name : effects->getParticleGroupNames()) {
        if (isSelected(name, selection)) {
            // One play of up to about four seconds finds the length, then every moment is played
            // again from the start: 8 frames take 9 plays.
            strips.push_back(makeStrip(name, playEffect(engine, name, kLongestEffect).time, selection,
                                       [&](float time) { return playEffect(engine, name, time).node; }));
        }
    }
    return strips;
}

std::vector<Strip> makeMapStrips(const std::vector<std::string>& files) {
    std::vector<Strip> strips;
    for (const std::string& file : files) {
        auto* map = create<TileMap>(file);
        for (const auto& [group, objects] : map->getObjectGroups()) {
            int number = 0;
            for (const MapObject& object : objects) {
                // Named objects count too, so the third object of the group box is box3 even when
                // the first two have names.
                ++number;
                markObject(*map, object, object.name.empty() ? group + std::to_string(number) : object.name);
            }
        }
        strips.push_back({file, {{"", map}}});
    }
    return strips;
}

} // namespace preview
