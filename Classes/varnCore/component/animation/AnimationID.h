#pragma once

namespace varnCore {

enum class AniPlayState { Loop, Once, Stop };
enum class AniPlayType { Forward, Backward };
enum class AniPlayerType { None, Clip, Skeletal };

/// Says which animation to show, and how.
struct AnimationID {
    /// The animation's place in the class table of SceneCommonDataManager.
    int classIndex = -1;
    int actionId = 0;
    int sequenceId = 0;

    /// Whether the player advances by being drawn, rather than by its owner calling update().
    bool selfUpdate = true;
    AniPlayState playState = AniPlayState::Loop;
    AniPlayType playType = AniPlayType::Forward;

    bool operator==(const AnimationID&) const = default;
};

} // namespace varnCore
