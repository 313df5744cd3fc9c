#pragma once

#include "engine/base/Files.h"
#include "engine/scene/Node.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// Plays a video, stretched over its content size. Anchored at its centre.
///
///     auto* video = create<VideoPlayer>();
///     video->setContentSize({640, 360});
///     video->setFileName("intro.mp4");
///     video->play();
///
/// A video that cannot be opened is logged; the node stays empty and never completes.
class VideoPlayer : public Node {
public:
    enum class Event { Playing, Paused, Stopped, Completed };

    VideoPlayer();

    void setFileName(const std::string& name);
    /// Only http and https. It plays once the whole of it has arrived.
    void setUrl(const std::string& url);

    void play();
    void pause();
    /// Shows nothing, and goes back to the start.
    void stop();
    void seekTo(float seconds);
    bool isPlaying() const { return playing_; }

    /// The callback may call any of the above.
    void setEventCallback(std::function<void(Event)> callback) { onEvent_ = std::move(callback); }

    void update(float dt) override;

protected:
    ~VideoPlayer() override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    class Playback;

    void open(Bytes file);
    void report(Event event);

    std::string source_;
    std::unique_ptr<Playback> playback_;
    bool playing_ = false;
    std::function<void(Event)> onEvent_;
};

} // namespace engine
