#pragma once

#include "engine/base/Geometry.h"

#include <string>

namespace engine {
class Node;
class SkeletonNode;
} // namespace engine

namespace varn {

/// The game's skeletons, with their keys in SpineCache. Each is read once.
enum class Skeleton {
    // Read at start-up.
    Map,        ///< "mapspine"
    Victory,    ///< "victory"
    CandyFog,   ///< "candyfog"
    PropBirth,  ///< "shenchengdaoju"
    Pieces,     ///< "teshukuaidonghua"
    Effects,    ///< "texiao"
    Character,  ///< "jiaose1"
    Merge,      ///< "hecheng"
    Ice,        ///< "bing"
    Beam,       ///< "guangshu"
    BigBarrier, ///< "shixiao"

    // Read when first shown.
    BigBoom,       ///< spine/action/bigboom
    GiftGlow,      ///< spine/baoxiang/suodonghua
    Introductions, ///< spine/otherEff/001
    Stopwatch,     ///< spine/otherEff/daojishi
    Promotion,     ///< spine/otherEff/tgsb
};

/// Reads the start-up skeletons into SpineCache.
void preloadSkeletons();

/// A node that plays nothing yet. Never null: when the files are missing the node stays empty.
engine::SkeletonNode* makeSkeleton(Skeleton skeleton);

/// The same for the .json and .atlas files at `path`, which is given without an extension.
engine::SkeletonNode* makeSkeleton(const std::string& path);

/// Adds a node to `parent` that plays the animation over and over.
engine::SkeletonNode* playLoop(engine::Node& parent, Skeleton skeleton, const std::string& animation,
                               engine::Vec2 position = {0, 0}, int z = 0);

/// Adds a node that plays the animation once and then stays in its last pose.
engine::SkeletonNode* playAndHold(engine::Node& parent, Skeleton skeleton, const std::string& animation,
                                  engine::Vec2 position = {0, 0}, int z = 0);

/// Adds a node that plays the animation once and then removes itself.
engine::SkeletonNode* playOnce(engine::Node& parent, Skeleton skeleton, const std::string& animation,
                               engine::Vec2 position = {0, 0}, int z = 0);

} // namespace varn
