/*
 * Draws through a real GL context without a window and reads pixels back, to check that a texture
 * follows its image and survives the loss of its context.
 */
#include "engine/scene/Sprite.h"
#include "engine/scene/View.h"
#include "platform/desktop/graphics/Offscreen.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using support::looksLike;
using GlTextures = support::EngineTest;

TEST_F(GlTextures, ChangedPixelsShowInTheNextFrameAndATextureMayOutliveItsContext) {
    restart({8, 8});
    auto offscreen = Offscreen::open(view().getFrameSize());
    ASSERT_NE(offscreen, nullptr);
    const Ref<Texture> texture = makeRef<Texture>("changing", Image(8, 8, kWhite));
    // The sprite is as large as the frame and centred in it, so a pixel of the image lands on the
    // same pixel of the frame.
    add<Sprite>(texture.get())->setPosition(4, 4);
    EXPECT_THAT(offscreen->drawFrame(getEngine()).at(1, 2), looksLike(kWhite));

    texture->editImage().at(1, 2) = {255, 0, 0};
    EXPECT_THAT(offscreen->drawFrame(getEngine()).at(1, 2), looksLike({255, 0, 0}));

    // The first context is closed before the second opens, so the texture has to be uploaded again
    // from its image, including the edited pixel.
    offscreen.reset();
    offscreen = Offscreen::open(view().getFrameSize());
    EXPECT_THAT(offscreen->drawFrame(getEngine()).at(1, 2), looksLike({255, 0, 0}));
}

} // namespace
} // namespace engine
