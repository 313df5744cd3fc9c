#pragma once

#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonData.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// An animation on a track, as listeners are told of it.
struct TrackEntry {
    int track = 0;

    /// Never null. An animation that is missing is stood in for by an empty one without a name.
    const SkeletonAnimation* animation = nullptr;
    bool loop = false;
};

/// Plays a skeleton's animations about its own origin:
///
///     auto* bone = create<SkeletonNode>(data);
///     bone->setAnimation(0, "gutou", false);
///     bone->addAnimation(0, "gutou_", true);
///
/// It schedules its update whenever it enters the stage. The pose is worked out when it is drawn, so a new
/// animation shows at once. Tracks play independently and are drawn in order, the highest on top.
///
/// With null data, or an animation name that the data lacks, it shows nothing and the listeners fire on the
/// next update. A listener may do anything to the node.
class SkeletonNode : public Node {
public:
    using TrackListener = std::function<void(const TrackEntry&)>;

    static constexpr int kTrackCount = 8;

    explicit SkeletonNode(std::shared_ptr<const SkeletonData> data);

    /// Reads the two files for this node alone.
    SkeletonNode(const std::string& file, const std::string& atlasFile, float scale = 1);

    const SkeletonData* getData() const { return data_.get(); }

    /// Plays in place of all that the track has. An animation that does not loop stays on its last pose.
    /// False when the animation is missing.
    bool setAnimation(int track, std::string_view name, bool loop);

    /// Plays when all that the track has is complete, a loop at the end of its current round.
    bool addAnimation(int track, std::string_view name, bool loop);

    void clearTrack(int track);

    /// The name of what the track shows; empty for nothing.
    std::string_view getAnimationName(int track = 0) const;

    /// Called at the end of every round of a loop, and once at the end of any other animation.
    void setCompleteListener(TrackListener listener);

    /// Called once for each animation that began, when it stops: complete for good, replaced or cleared.
    void setEndListener(TrackListener listener);

    float getTimeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    /// Mirrors the skeleton about the origin, but not the children.
    bool isFlippedX() const { return flippedX_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }

    /// For every slot that is not additive.
    BlendFunc getBlendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }

    void onEnter() override;
    void update(float dt) override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    /// Shared, so that a listener outlives being replaced during its own call.
    using SharedListener = std::shared_ptr<const TrackListener>;

    struct Track {
        /// Its animation is null on an empty track.
        TrackEntry current;
        std::vector<TrackEntry> queue;
        double time = 0;
        bool playing = false;
        bool stepped = false;
    };

    static bool isTrack(int track) { return track >= 0 && track < kTrackCount; }
    static void notify(SharedListener listener, const TrackEntry& entry);

    TrackEntry makeEntry(int track, std::string_view name, bool loop) const;
    void replace(const TrackEntry& entry);
    void begin(const TrackEntry& entry, double time);
    void advance(Track& track, double seconds);
    void complete(Track& track);
    const std::vector<PosedImage>& getPose();
    Transform getSkeletonTransform() const;

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
    SharedListener completeListener_;
    SharedListener endListener_;
    float timeScale_ = 1;
    BlendFunc blend_;
    bool flippedX_ = false;
    bool poseStale_ = false;
    std::vector<PosedImage> pose_;
};

} // namespace engine
