#include "engine/widgets/VideoPlayer.h"

#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/platform/VideoDecoder.h"
#include "engine/render/Renderer.h"
#include "engine/services/HttpClient.h"

namespace engine {

/// An open video and the picture that it is at.
class VideoPlayer::Playback {
public:
    explicit Playback(std::unique_ptr<VideoStream> stream) : stream_(std::move(stream)) {}

    /// Null before the first picture.
    Texture* getPicture() const { return pictureEnd_ > 0 ? texture_.get() : nullptr; }
    bool hasEnded() const { return ended_; }

    void rewind() {
        stream_->rewind();
        time_ = pictureEnd_ = 0;
        ended_ = false;
    }

    void advance(double seconds) {
        time_ += seconds;
        while (!ended_ && pictureEnd_ <= time_ + kTimeTolerance) {
            const std::optional<double> end = stream_->readFrame(texture_->editImage());
            ended_ = !end;
            pictureEnd_ = end.value_or(pictureEnd_);
        }
    }

private:
    std::unique_ptr<VideoStream> stream_;
    Ref<Texture> texture_ = makeRef<Texture>("video", Image(1, 1));
    double time_ = 0;
    double pictureEnd_ = 0;
    bool ended_ = false;
};

VideoPlayer::VideoPlayer() {
    setAnchorPoint({0.5F, 0.5F});
    scheduleUpdate();
}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::setFileName(const std::string& name) {
    source_ = name;
    playback_.reset();
    if (std::optional<Bytes> file = files().readBytes(name)) {
        open(std::move(*file));
    } else {
        reportMissing("video", name);
    }
}

void VideoPlayer::setUrl(const std::string& url) {
    source_ = url;
    playback_.reset();
    http().send({.url = url}, [self = Weak(this), url](const HttpResponse& response) {
        if (self == nullptr || self->source_ != url) {
            return;
        }
        if (response.succeeded()) {
            self->open(response.body);
        } else {
            logLine("Cannot fetch video %s: %s", url.c_str(), response.error.c_str());
        }
    });
}

void VideoPlayer::open(Bytes file) {
    if (std::unique_ptr<VideoStream> stream = videoDecoder().open(std::move(file))) {
        playback_ = std::make_unique<Playback>(std::move(stream));
    } else {
        logLine("Damaged video %s", source_.c_str());
    }
}

void VideoPlayer::play() {
    if (playback_ != nullptr && playback_->hasEnded()) {
        seekTo(0);
    }
    if (!std::exchange(playing_, true)) {
        report(Event::Playing);
    }
}

void VideoPlayer::pause() {
    if (std::exchange(playing_, false)) {
        report(Event::Paused);
    }
}

void VideoPlayer::stop() {
    playing_ = false;
    if (playback_ != nullptr) {
        playback_->rewind();
    }
    report(Event::Stopped);
}

void VideoPlayer::seekTo(float seconds) {
    if (playback_ != nullptr) {
        playback_->rewind();
        playback_->advance(seconds);
    }
}

void VideoPlayer::update(float dt) {
    if (!playing_ || playback_ == nullptr) {
        return;
    }
    playback_->advance(dt);
    if (playback_->hasEnded()) {
        playing_ = false;
        report(Event::Completed);
    }
}

void VideoPlayer::report(Event event) {
    if (const auto onEvent = onEvent_) {
        onEvent(event);
    }
}

void VideoPlayer::draw(Renderer& renderer, const Transform& toWorld) {
    if (Texture* picture = playback_ != nullptr ? playback_->getPicture() : nullptr) {
        const Rect area{0, 0, getContentSize().width, getContentSize().height};
        renderer.drawQuad(picture, kBlendPremultiplied,
                          makeQuad(area, kWholeTexture, premultiplied(getDisplayedColor())), toWorld);
    }
}

} // namespace engine
