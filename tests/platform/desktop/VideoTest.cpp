/*
 * Decodes a tiny handmade video, first straight from the stream and then through a VideoPlayer
 * drawn to pixels, and checks that non-videos are turned down. The clip has two plain frames, so a
 * colour tells which frame is showing. The stream reports times in seconds from the start of the
 * clip.
 */
#include "engine/widgets/VideoPlayer.h"
#include "platform/desktop/services/ModuleVideoDecoder.h"
#include "tests/support/PixelTest.h"

#include <filesystem>

namespace engine {
namespace {

using support::looksLike;

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

Bytes bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

/// An uncompressed video, 6 x 4 at five frames a second: one red frame, then one blue.
Bytes redThenBlue() {
    // C444 stores all three planes at full size, so each is 6 * 4 = 24 bytes and a frame is 72.
    std::string file = "YUV4MPEG2 W6 H4 F5:1 Ip A1:1 C444\n";
    // Luma and the two colour differences of pure red, then of pure blue, in video range.
    for (const Bytes& yuv : {Bytes{81, 90, 240}, Bytes{41, 240, 110}}) {
        file += "FRAME\n";
        for (const std::uint8_t plane : yuv) {
            file.append(std::size_t{6} * 4, static_cast<char>(plane));
        }
    }
    return bytesOf(file);
}

using Video = support::PixelTest;

TEST_F(Video, FramesAreDecodedInOrderOnTimeAndAgainAfterRewinding) {
    const auto stream = ModuleVideoDecoder().open(redThenBlue());
    ASSERT_NE(stream, nullptr);
    // The second pass must give the same times and pictures, which shows that rewinding resets the
    // clock as well as the position.
    for (int playing = 0; playing < 2; ++playing) {
        Image picture;
        // The time is that of the frame's end: at five frames a second the first lasts until 0.2
        // and the second until 0.4.
        ASSERT_NEAR(stream->readFrame(picture).value_or(0), 0.2, 1e-6);
        ASSERT_EQ(picture.getSize(), (Size{6, 4}));
        EXPECT_THAT(picture.at(5, 3), looksLike(kRed));
        EXPECT_NEAR(stream->readFrame(picture).value_or(0), 0.4, 1e-6);
        EXPECT_THAT(picture.at(0, 0), looksLike(kBlue));
        EXPECT_FALSE(stream->readFrame(picture));
        stream->rewind();
    }
}

TEST_F(Video, APlayerShowsEachFrameInItsTime) {
    // The engine refers to the decoder until the fixture is torn down, after this body has ended,
    // so a local would be gone too early.
    static ModuleVideoDecoder decoder;
    restartOn({platform.graphics, platform.audio, decoder, platform.http, platform.clock, platform.host},
              {40, 40});
    writeFile("clip.y4m", redThenBlue());
    auto* player = add<VideoPlayer>();
    player->setContentSize({20, 20});
    player->setPosition(20, 20);
    player->setFileName("clip.y4m");
    player->play();

    render();
    // The player covers 10 to 30 both ways, so x = 12 is inside and x = 8 is outside. Fitted in
    // proportion, the clip would be about 13 high and not reach y = 28.
    EXPECT_THAT(pixelAt({12, 28}), looksLike(kRed));
    EXPECT_THAT(pixelAt({8, 28}), looksLike(kBlack));
    // 0.25 seconds falls within the second frame, which runs from 0.2 to 0.4.
    stepSeconds(0.25F);
    render();
    EXPECT_THAT(pixelAt({12, 28}), looksLike(kBlue));
}

TEST_F(Video, WhatIsNoVideoOrPointsAtOtherFilesIsRefused) {
    writeFile("other.y4m", redThenBlue());
    // With this folder as the current one, the listed file can be found, so the refusal is not
    // owed to a wrong path.
    std::filesystem::current_path(folder.getPath());
    for (const char* file : {"", "no video", "ffconcat version 1.0\nfile other.y4m\n"}) {
        EXPECT_EQ(ModuleVideoDecoder().open(bytesOf(file)), nullptr) << file;
    }
}

} // namespace
} // namespace engine
