#pragma once

#include "engine/platform/VideoDecoder.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVIOContext;
struct AVPacket;
struct AVStream;
struct SwsContext;

namespace engine {

/// Decodes a video that is held in memory, and opens nothing that it refers to. Its sound is not played.
class FfmpegStream : public VideoStream {
public:
    explicit FfmpegStream(Bytes file) : file_(std::move(file)) {}
    FfmpegStream(const FfmpegStream&) = delete;
    FfmpegStream& operator=(const FfmpegStream&) = delete;
    ~FfmpegStream() override { close(); }

    /// False when the file is not a video that can be decoded.
    bool open();

    std::optional<double> readFrame(Image& picture) override;
    void rewind() override;

private:
    static int read(void* self, std::uint8_t* buffer, int size);
    static std::int64_t seek(void* self, std::int64_t offset, int whence);

    bool openContainer();
    bool openCodec();
    void close();
    bool decodeFrame();
    bool convertFrame(Image& picture);
    double findEndOfFrame();

    Bytes file_;
    std::size_t position_ = 0;
    double time_ = 0;
    bool isOpen_ = false;

    AVIOContext* io_ = nullptr;
    AVFormatContext* container_ = nullptr;
    AVStream* track_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    AVPacket* packet_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVFrame* rgba_ = nullptr;
    SwsContext* converter_ = nullptr;
};

} // namespace engine
