/*
 * Checks how pictures are decoded from bytes, shared through the texture cache and shown by
 * sprites. The fixture writes a PNG, reads a stored JPEG and keeps both as raw bytes for the
 * decoding tests. The later tests go through the cache, where a texture is found by name, counted
 * in bytes, and kept or dropped depending on its size and its holders.
 */
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using support::looksLike;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Images : public support::EngineTest {
protected:
    Images() {
        addAssets(support::testSources() + "/engine/render");
        writeImage("glass.png", 64, 32, {200, 100, 0, 128});
        png = files().readBytes("glass.png").value_or(Bytes());
        jpeg = files().readBytes("red-over-blue.jpg").value_or(Bytes());
    }

    Bytes png;
    Bytes jpeg;
};

TEST_F(Images, PngAndJpegDecodeTopRowFirstAndPremultiplied) {
    const Image glass = Image::decode(png).value_or(Image());
    ASSERT_EQ(glass.getSize(), (Size{64, 32}));
    // The file holds 200 and 100 at alpha 128, so premultiplying gives 200 * 128 / 255 = 100 and
    // 100 * 128 / 255 = 50.
    EXPECT_THAT(glass.at(63, 31), looksLike({100, 50, 0, 128}, 1));

    const Image photo = Image::decode(jpeg).value_or(Image());
    ASSERT_EQ(photo.getSize(), (Size{32, 16}));
    EXPECT_THAT(photo.at(0, 0), looksLike({200, 40, 40}));
    EXPECT_THAT(photo.at(31, 15), looksLike({40, 40, 200}));
    EXPECT_EQ(Image::measure(jpeg), photo.getSize());
}

TEST_F(Images, AFileCutAnywhereInItsPixelsIsRefused) {
    // A PNG ends in a 12-byte IEND chunk and a JPEG in a 2-byte end marker, so a cut that close to
    // the end may leave the pixels whole.
    constexpr std::size_t kLongestTrailer = 16;
    for (const Bytes& file : {png, jpeg}) {
        for (std::size_t length = 0; length + kLongestTrailer < file.size(); ++length) {
            EXPECT_FALSE(Image::decode(std::span(file).first(length))) << length << " of " << file.size();
        }
    }
}

TEST_F(Images, AnAbsurdSizeIsRefusedBeforeAnythingIsAllocated) {
    writeImage("long.png", Image::kMaxSide + 1, 1);
    // The fallback is a valid picture, so a file that could not be read fails the test instead of
    // passing as refused.
    EXPECT_FALSE(Image::measure(files().readBytes("long.png").value_or(png)));
}

TEST_F(Images, AMissingOrDamagedFileIsLoggedOnceAndItsSpriteIsEmpty) {
    platform.graphics.setDecodingImages(true);
    writeFile("text.png", "not a picture");
    writeFile("cut.png", std::span(png).first(png.size() - 30));
    for (const char* name : {"absent.png", "text.png", "cut.png"}) {
        log.clear();
        // Two sprites share the name, and the second must add no log line.
        add<Sprite>(name);
        EXPECT_EQ(add<Sprite>(name)->getContentSize(), Size());
        step();
        EXPECT_THAT(logLines(), ElementsAre(HasSubstr(name)));
        EXPECT_TRUE(platform.graphics.getQuads().empty());
    }
    // The two files that exist but do not decode are logged without counting as missing.
    EXPECT_THAT(missingThings(), ElementsAre("image absent.png"));
}

TEST_F(Images, TexturesAreCachedByNameOrKeyAndMayOutliveTheEngine) {
    const Ref<Texture> glass = textures().load("glass.png");
    EXPECT_EQ(textures().load("glass.png"), glass);

    const std::string url = "http://example.test/a.png";
    EXPECT_EQ(textures().find(url), nullptr);
    const Texture* fetched = textures().add(url, Image(4, 2));
    EXPECT_EQ(textures().find(url), fetched);
    // Four bytes a pixel: (2048 + 8) * 4 = 8224.
    EXPECT_EQ(textures().getByteCount(), (64 * 32 + 4 * 2) * 4);

    restart();
    EXPECT_EQ(glass->getSize(), (Size{64, 32}));
    EXPECT_EQ(textures().find("glass.png"), nullptr);
}

TEST_F(Images, ALargePictureIsCachedOnlyWhileItIsHeldUnlessItWasPreloaded) {
    const Image large(1000, 1000);
    ASSERT_TRUE(large.savePng(files().find("glass.png") + ".shown"));
    ASSERT_TRUE(large.savePng(files().find("glass.png") + ".preloaded"));
    textures().load("glass.png");
    textures().preload("glass.png.preloaded");
    Sprite* sprite = add<Sprite>("glass.png.shown");
    step();
    EXPECT_EQ(textures().load("glass.png.shown"), sprite->getTexture());

    sprite->removeFromParent();
    step(2);
    EXPECT_EQ(textures().find("glass.png.shown"), nullptr);
    // The small picture stays although nobody holds it, and so does the large preloaded one; the
    // large one that was shown is no longer counted.
    EXPECT_EQ(textures().getByteCount(), (64 * 32 + 1000 * 1000) * 4);
    EXPECT_EQ(add<Sprite>("glass.png.shown")->getContentSize(), large.getSize());
}

} // namespace
} // namespace engine
