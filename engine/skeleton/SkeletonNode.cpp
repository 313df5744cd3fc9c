/*
 * Plays skeleton animations on numbered tracks and draws the result. update() moves each playing
 * track forward; advance() wraps or ends its time and calls the custom time lines, and complete()
 * starts what is queued and tells the listeners. Changes only mark the pose stale, and getPose()
 * rebuilds it when it is next wanted. Tracks are posed in ascending order, so higher ones draw
 * over lower ones. Listeners may call back into the node, so a track's state is settled before
 * they are told.
 */
#include "engine/skeleton/SkeletonNode.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Plays in place of an unknown animation. It has no slots and a duration of 0, so it draws nothing
// and completes on its first step, which lets a queue move on. A null animation instead means an
// empty track.
const SkeletonAnimation kMissingAnimation;

constexpr float kBeforeFirstStep = -1;

// The tint multiplies the straight colour, and premultiplying comes last so that it uses the
// combined alpha.
Color vertexColor(const glm::vec4& color, Color tint) {
    const auto times = [](float share, std::uint8_t channel) {
        return toChannel(share * static_cast<float>(channel));
    };
    return premultiplied(
        {times(color.r, tint.r), times(color.g, tint.g), times(color.b, tint.b), times(color.a, tint.a)});
}

} // namespace

SkeletonNode::SkeletonNode(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

SkeletonNode::SkeletonNode(const std::string& file, const std::string& atlasFile, float scale)
    : SkeletonNode(SkeletonData::load(file, Atlas::load(atlasFile), scale)) {}

bool SkeletonNode::setAnimation(int track, std::string_view name, bool loop) {
    if (!isTrack(track)) {
        return false;
    }
    const TrackEntry entry = makeEntry(track, name, loop);
    // The track is replaced even when the name is unknown; the caller learns of that only from the
    // result.
    replace(entry);
    return entry.animation != &kMissingAnimation;
}

bool SkeletonNode::addAnimation(int track, std::string_view name, bool loop) {
    // A track that is not playing has nothing to wait for, so the animation starts at once.
    if (!isTrack(track) || track >= std::ssize(tracks_) || !tracks_[track].playing) {
        return setAnimation(track, name, loop);
    }
    return tracks_[track].queue.emplace_back(makeEntry(track, name, loop)).animation != &kMissingAnimation;
}

void SkeletonNode::clearTrack(int track) {
    if (isTrack(track)) {
        // An entry without an animation empties the track and its queue. The end listener is told
        // if something was playing.
        replace({.track = track});
    }
}

std::string_view SkeletonNode::getAnimationName(int track) const {
    if (track < 0 || track >= std::ssize(tracks_) || tracks_[track].current.animation == nullptr) {
        return {};
    }
    return tracks_[track].current.animation->name;
}

void SkeletonNode::setCompleteListener(TrackListener listener) {
    // Shared ownership lets a listener replace itself: notify() holds its own copy, so the running
    // function survives. An empty function becomes null, which notify() skips.
    completeListener_ = listener ? std::make_shared<TrackListener>(std::move(listener)) : nullptr;
}

void SkeletonNode::setEndListener(TrackListener listener) {
    endListener_ = listener ? std::make_shared<TrackListener>(std::move(listener)) : nullptr;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the copy keeps the listener through its call.
void SkeletonNode::notify(SharedListener listener, const TrackEntry& entry) {
    if (listener != nullptr) {
        (*listener)(entry);
    }
}

TrackEntry SkeletonNode::makeEntry(int track, std::string_view name, bool loop) const {
    // Without data the missing animation is used with no report here; an unknown name in existing
    // data is reported.
    const SkeletonAnimation* animation = data_ != nullptr ? data_->findAnimation(name) : &kMissingAnimation;
    if (animation == nullptr) {
        reportMissing("animation", std::string(name) + " in " + data_->getFile());
        animation = &kMissingAnimation;
    }
    return {track, animation, loop};
}

void SkeletonNode::replace(const TrackEntry& entry) {
    if (entry.track >= std::ssize(tracks_)) {
        tracks_.resize(entry.track + 1);
    }
    Track& track = tracks_[entry.track];
    // Copied before begin() overwrites the entry, because the end listener is told of the old one
    // only after the new one is in place.
    const TrackEntry replaced = track.current;
    const bool wasPlaying = track.playing;
    track.queue.clear();
    begin(entry, 0);
    if (wasPlaying) {
        notify(endListener_, replaced);
    }
}

void SkeletonNode::begin(const TrackEntry& entry, double time) {
    Track& track = tracks_[entry.track];
    track.current = entry;
    track.time = time;
    track.playing = entry.animation != nullptr;
    // Makes the next advance() report -1 as the time before, even when the track starts with
    // left-over time.
    track.stepped = false;
    poseStale_ = true;
}

void SkeletonNode::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void SkeletonNode::update(float dt) {
    const double seconds = dt * timeScale_;
    // Written as a negation so that NaN is turned away too. A time scale of 0 or less pauses the
    // node; it does not play backwards.
    if (!(seconds > 0)) {
        return;
    }
    // By index, since a listener may add a track.
    for (std::size_t index = 0; index < tracks_.size(); ++index) { // NOLINT(modernize-loop-convert)
        if (tracks_[index].playing) {
            advance(tracks_[index], seconds);
        }
    }
}

void SkeletonNode::advance(Track& track, double seconds) {
    const SkeletonAnimation& animation = *track.current.animation;
    const float previousTime =
        std::exchange(track.stepped, true) ? static_cast<float>(track.time) : kBeforeFirstStep;
    track.time += seconds;
    poseStale_ = true;

    const bool isComplete = track.time + kTimeTolerance >= animation.duration;
    if (isComplete) {
        // The tolerance can complete an animation slightly early, which would make the difference
        // negative.
        const double leftOver = std::max(0.0, track.time - animation.duration);
        // Anything queued ends a loop at the close of its current pass. The duration check keeps
        // fmod() from dividing by zero.
        const bool repeats = track.current.loop && track.queue.empty() && animation.duration > 0;
        // With a duration of 2, a step from 1.9 to 2.2 leaves 0.2 over. A loop goes on at 0.2,
        // while an ending track keeps 2.2 so that complete() can hand the rest on. A step spanning
        // several loops still completes only once.
        track.time = repeats ? std::fmod(leftOver, animation.duration) : animation.duration + leftOver;
        track.playing = repeats;
    }
    for (const CustomTimeline& timeline : animation.customTimelines) {
        timeline(previousTime, static_cast<float>(track.time));
    }
    if (isComplete) {
        complete(track);
    }
}

void SkeletonNode::complete(Track& track) {
    const TrackEntry entry = track.current;
    const bool hasEnded = !track.playing;
    if (hasEnded && !track.queue.empty()) {
        // The next animation starts where the last one's time ran over, so a queue does not drift:
        // 2.2 after a duration of 2 starts it at 0.2. begin() copies the entry, so it can be
        // erased afterwards.
        begin(track.queue.front(), track.time - entry.animation->duration);
        track.queue.erase(track.queue.begin());
    }
    // The track is in its new state before anybody hears of it, so a listener may change it again.
    notify(completeListener_, entry);
    // A loop reports completion after a pass but no end, since it is still playing.
    if (hasEnded) {
        notify(endListener_, entry);
    }
}

const std::vector<PosedImage>& SkeletonNode::getPose() {
    if (std::exchange(poseStale_, false)) {
        pose_.clear();
        for (const Track& track : tracks_) {
            if (const SkeletonAnimation* animation = track.current.animation) {
                pose_.reserve(pose_.size() + animation->slots.size());
                // The time of an ended track may lie past the duration. Capping it holds the last
                // frame until the track is replaced or cleared.
                animation->pose(std::min(static_cast<float>(track.time), animation->duration), pose_);
            }
        }
    }
    return pose_;
}

Transform SkeletonNode::getSkeletonTransform() const {
    const float scale = data_ != nullptr ? data_->getScale() : 1;
    // Flipping negates only the x axis, mirroring the skeleton about its origin.
    return {flippedX_ ? -scale : scale, 0, 0, scale, 0, 0};
}

void SkeletonNode::draw(Renderer& renderer, const Transform& toWorld) {
    if (!renderer.isDrawing()) {
        return;
    }
    const Transform skeletonToWorld = combine(toWorld, getSkeletonTransform());
    for (const PosedImage& image : getPose()) {
        // A premultiplied colour without alpha adds, so additive slots stay in their neighbours' batch.
        const Color color = vertexColor(image.color, getDisplayedColor());
        // Alpha is dropped only after premultiplying, so a half-transparent additive image still
        // adds just half its colour.
        const Quad quad =
            makeQuad(image.region->area, image.region->uv, image.additive ? color.withAlpha(0) : color);
        renderer.drawQuad(image.region->texture, image.additive ? kBlendPremultiplied : blend_, quad,
                          combine(skeletonToWorld, image.transform));
    }
}

} // namespace engine
