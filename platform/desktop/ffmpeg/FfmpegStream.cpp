/*
 * Turns a video held in memory into opaque RGBA pictures, one for each readFrame() call, together
 * with the time at which each picture ends. FFmpeg gets its bytes through the read and seek
 * callbacks, which share position_ over file_. A call decodes into frame_, converts that into the
 * caller's picture and then works out the time, and each step needs what the one before it left in
 * frame_. Rewinding frees all FFmpeg objects and builds them again from the same bytes.
 */
#include "FfmpegStream.h"

#include "engine/render/Image.h"

#include <algorithm>
#include <utility>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace engine {
namespace {

constexpr int kBufferSize = 32 << 10;
constexpr double kUsualFrameTime = 1.0 / 25;

} // namespace

bool FfmpegStream::open() {
    // A rewind comes through here too, so the container is probed from the first byte and the
    // running clock starts again at zero.
    position_ = 0;
    time_ = 0;
    packet_ = av_packet_alloc();
    frame_ = av_frame_alloc();
    rgba_ = av_frame_alloc();
    // The codec is chosen from the container's streams, so the container comes first. After a
    // failure, whatever was allocated stays until close() frees it.
    isOpen_ = openContainer() && openCodec();
    return isOpen_;
}

std::optional<double> FfmpegStream::readFrame(Image& picture) {
    if (!isOpen_ || !decodeFrame() || !convertFrame(picture)) {
        return std::nullopt;
    }
    return findEndOfFrame();
}

// Not every container can seek, but each can be opened again.
void FfmpegStream::rewind() {
    close();
    open();
}

int FfmpegStream::read(void* self, std::uint8_t* buffer, int size) {
    auto& stream = *static_cast<FfmpegStream*>(self);
    // The subtraction cannot wrap, because seek() and this method keep position_ within the file.
    // With 100000 bytes and position_ at 98304, a request for 32768 gets 1696, and the next one
    // gets AVERROR_EOF.
    const std::size_t count = std::min<std::size_t>(size, stream.file_.size() - stream.position_);
    std::copy_n(stream.file_.data() + stream.position_, count, buffer);
    stream.position_ += count;
    return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
}

std::int64_t FfmpegStream::seek(void* self, std::int64_t offset, int whence) {
    auto& stream = *static_cast<FfmpegStream*>(self);
    const auto size = static_cast<std::int64_t>(stream.file_.size());
    // FFmpeg asks for the length this way, so the position must not move.
    if (whence == AVSEEK_SIZE) {
        return size;
    }
    // AVSEEK_FORCE is a flag that can be combined with the origin, so it is masked off first. An
    // offset equal to the size is accepted, and the next read then reports the end.
    if ((whence & ~AVSEEK_FORCE) != SEEK_SET || offset < 0 || offset > size) {
        return -1;
    }
    stream.position_ = offset;
    return offset;
}

bool FfmpegStream::openContainer() {
    // FFmpeg may replace this buffer while probing, so it has to come from av_malloc, and close()
    // frees whatever io_ holds by then rather than this pointer.
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(kBufferSize));
    io_ = avio_alloc_context(buffer, kBufferSize, 0, this, read, nullptr, seek);
    container_ = avformat_alloc_context();
    container_->pb = io_;
    // A play list could otherwise name any file or address.
    container_->protocol_whitelist = av_strdup("none");
    // When opening fails, avformat_open_input frees the container and sets container_ to null,
    // which close() accepts. It does not free io_, because the caller supplied it.
    return avformat_open_input(&container_, "", nullptr, nullptr) >= 0 &&
           avformat_find_stream_info(container_, nullptr) >= 0;
}

bool FfmpegStream::openCodec() {
    const AVCodec* decoder = nullptr;
    const int index = av_find_best_stream(container_, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (index < 0) {
        return false;
    }
    track_ = container_->streams[index];
    codec_ = avcodec_alloc_context3(decoder);
    // The decoder refuses frames with more pixels than this. Multiplying in 64 bits keeps the
    // product from overflowing an int.
    codec_->max_pixels = std::int64_t{Image::kMaxSide} * Image::kMaxSide;
    return avcodec_parameters_to_context(codec_, track_->codecpar) >= 0 &&
           avcodec_open2(codec_, decoder, nullptr) >= 0;
}

// The FFmpeg calls here accept null and leave their pointer null, so this works after a partial
// open and when repeated. track_ belongs to the container and dies with it. io_ goes last, since
// the container refers to it.
void FfmpegStream::close() {
    sws_freeContext(std::exchange(converter_, nullptr));
    av_frame_free(&rgba_);
    av_frame_free(&frame_);
    av_packet_free(&packet_);
    avcodec_free_context(&codec_);
    avformat_close_input(&container_);
    if (io_ != nullptr) {
        av_freep(&io_->buffer);
        avio_context_free(&io_);
    }
}

bool FfmpegStream::decodeFrame() {
    // One packet can yield several frames, so the decoder is asked before more is read. EAGAIN
    // means that it needs another packet.
    int result = avcodec_receive_frame(codec_, frame_);
    while (result == AVERROR(EAGAIN)) {
        if (av_read_frame(container_, packet_) < 0) {
            // Asks for the frames that the decoder still holds back.
            avcodec_send_packet(codec_, nullptr);
            // Once drained like this, the decoder no longer answers EAGAIN. Later calls take the
            // remaining frames from the first receive above, until it reports the end.
            return avcodec_receive_frame(codec_, frame_) == 0;
        }
        if (packet_->stream_index == track_->index) {
            // The result is not checked: a packet that the decoder rejects is passed over, and the
            // loop reads on.
            avcodec_send_packet(codec_, packet_);
        }
        // Packets of other tracks hold a reference too, so this stands outside the condition.
        av_packet_unref(packet_);
        result = avcodec_receive_frame(codec_, frame_);
    }
    return result == 0;
}

// The converter may write past the end of a row, so it works in a padded frame of its own.
bool FfmpegStream::convertFrame(Image& picture) {
    const int width = frame_->width;
    const int height = frame_->height;
    // The converter is reused while size and format stay the same, and replaced when the video
    // changes them midway.
    converter_ =
        sws_getCachedContext(converter_, width, height, static_cast<AVPixelFormat>(frame_->format), width,
                             height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    // With its old buffers dropped, rgba_ gets new ones of the right size from sws_scale_frame.
    av_frame_unref(rgba_);
    if (converter_ == nullptr || sws_scale_frame(converter_, rgba_, frame_) < 0) {
        return false;
    }
    if (picture.getWidth() != width || picture.getHeight() != height) {
        picture = Image(width, height);
    }
    // Rows are copied one at a time because linesize can exceed width * 4.
    for (int y = 0; y < height; ++y) {
        const auto* row =
            reinterpret_cast<const Color*>(rgba_->data[0] + std::ptrdiff_t{y} * rgba_->linesize[0]);
        std::transform(row, row + width, &picture.at(0, y), [](Color pixel) { return pixel.withAlpha(255); });
    }
    return true;
}

// Timestamps count in units of the track's time base, from its start. With a base of 1/90000, a
// start of 9000, a timestamp of 12600 and a duration of 3600, the frame begins at 0.04 s and ends
// at 0.08 s. Without a timestamp, time_ still holds the end of the previous frame, and the
// duration is added to that.
double FfmpegStream::findEndOfFrame() {
    const double unit = av_q2d(track_->time_base);
    if (frame_->best_effort_timestamp != AV_NOPTS_VALUE && track_->start_time != AV_NOPTS_VALUE) {
        const double ticks =
            static_cast<double>(frame_->best_effort_timestamp) - static_cast<double>(track_->start_time);
        time_ = ticks * unit;
    }
    time_ += frame_->pkt_duration > 0 ? static_cast<double>(frame_->pkt_duration) * unit : kUsualFrameTime;
    return time_;
}

} // namespace engine
