// How ExtendParticleDataManager turns a motion path into actions.

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "varnCore/component/core/Tables.h"
#include "varnCore/component/particle/ExtendParticleDataManager.h"

#include <algorithm>

namespace varnCore {

using namespace engine;

namespace {

// clang-format off
constexpr EaseFunction kEases[] = {
    nullptr,
    easing::backIn,        easing::backInOut,        easing::backOut,
    easing::bounceIn,      easing::bounceInOut,      easing::bounceOut,
    easing::circleIn,      easing::circleInOut,      easing::circleOut,
    easing::cubicIn,       easing::cubicInOut,       easing::cubicOut,
    easing::elasticIn,     easing::elasticInOut,     easing::elasticOut,
    easing::exponentialIn, easing::exponentialInOut, easing::exponentialOut,
    easing::quadIn,        easing::quadInOut,        easing::quadOut,
    easing::quartIn,       easing::quartInOut,       easing::quartOut,
    easing::quintIn,       easing::quintInOut,       easing::quintOut,
    easing::sineIn,        easing::sineInOut,        easing::sineOut,
};
// clang-format on

float draw(float value, float variance) {
    return value + randomFloat(-1, 1) * variance;
}

template <glm::length_t Axes>
glm::vec<Axes, float> draw(glm::vec<Axes, float> value, glm::vec<Axes, float> variance) {
    for (glm::length_t axis = 0; axis < Axes; ++axis) {
        value[axis] = draw(value[axis], variance[axis]);
    }
    return value;
}

ActionPtr eased(EaseType type, ActionPtr action) {
    return ExtendParticleDataManager::createEaseAction(type, std::move(action));
}

ActionPtr makeMove(const PathPointData& point, float duration) {
    const Vec2 end = draw(point.moveEnd, point.moveEndVar);
    if (point.moveType == PathPointData::MoveType::Straight) {
        return act::moveBy(duration, end);
    }
    if (point.moveType == PathPointData::MoveType::Bezier) {
        const Vec2 control1 = draw(point.control1, point.control1Var);
        return act::bezierBy(duration, control1, draw(point.control2, point.control2Var), end);
    }
    return act::delay(duration);
}

ActionPtr makeRotation(const PathPointData& point, float duration) {
    const Vec3 degrees = draw(point.rotation, point.rotationVar);
    return point.rotateIsBy ? act::rotateBy(duration, degrees) : act::rotateTo(duration, degrees);
}

ActionPtr makeScaling(const PathPointData& point, float duration) {
    const Vec2 scale = draw(point.scale, point.scaleVar);
    return point.scaleIsBy ? act::scaleBy(duration, scale) : act::scaleTo(duration, scale);
}

ActionPtr makeSkewing(const PathPointData& point, float duration) {
    const Vec2 degrees = draw(point.skew, point.skewVar);
    return point.skewIsBy ? act::skewBy(duration, degrees) : act::skewTo(duration, degrees);
}

ActionPtr makePoint(const PathPointData& point) {
    const float duration = std::max(0.0F, draw(point.duration, point.durationVar));
    std::vector<ActionPtr> parts;
    // Ahead of the move, so that an event happens where the point starts.
    for (const EventData& event : point.events) {
        parts.push_back(act::callWithNode([&event](Node& node) {
            if (auto* traveller = dynamic_cast<ParticleNode*>(&node)) {
                ExtendParticleDataManager::getInstance()->dispatchEvent(event, *traveller, {0, 0});
            }
        }));
    }
    parts.push_back(eased(point.moveEase, makeMove(point, duration)));
    parts.push_back(point.rotateOn ? eased(point.rotateEase, makeRotation(point, duration)) : nullptr);
    parts.push_back(point.scaleOn ? eased(point.scaleEase, makeScaling(point, duration)) : nullptr);
    parts.push_back(point.skewOn ? eased(point.skewEase, makeSkewing(point, duration)) : nullptr);
    return act::spawn(std::move(parts));
}

ActionPtr makeRun(const PathData& path) {
    std::vector<ActionPtr> points;
    points.reserve(path.points.size());
    for (const PathPointData& point : path.points) {
        points.push_back(makePoint(point));
    }
    return eased(path.pathEase, act::sequence(std::move(points)));
}

ActionPtr makeFreshRuns(const PathData& path) {
    std::vector<ActionPtr> runs(static_cast<std::size_t>(path.repeatCount));
    std::generate(runs.begin(), runs.end(), [&path] { return makeRun(path); });
    return eased(path.pathEase, act::sequence(std::move(runs)));
}

ActionPtr makeJourney(const PathData& path, ParticleNode& node) {
    if (!path.reRandomizeEachRun) {
        return path.forever ? act::repeatForever(makeRun(path))
                            : act::repeat(makeRun(path), path.repeatCount);
    }
    if (!path.forever) {
        return makeFreshRuns(path);
    }
    return act::sequence(makeRun(path), act::call([&path, &node] {
                             ExtendParticleDataManager::getInstance()->runPathToNode(path.name, &node);
                         }));
}

} // namespace

void ExtendParticleDataManager::runPathToNode(const std::string& name, ParticleNode* node) const {
    const PathData* path = getPath(name);
    if (node == nullptr || path == nullptr) {
        return;
    }
    node->setPosition(node->origin + Vec2(draw(path->startOffset, path->startOffsetVar)));
    if (!path->points.empty()) {
        node->runAction(makeJourney(*path, *node), ParticleNode::pathActionTag);
    }
}

ActionPtr ExtendParticleDataManager::getPathAction(const std::string& name, const ParticleNode* node) const {
    const PathData* path = getPath(name);
    return node != nullptr && path != nullptr ? makeRun(*path) : nullptr;
}

ActionPtr ExtendParticleDataManager::createEaseAction(EaseType type, ActionPtr action) {
    return type > 0 && hasIndex(kEases, type) ? act::ease(kEases[type], std::move(action))
                                              : std::move(action);
}

} // namespace varnCore
