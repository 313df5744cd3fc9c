/*
 * Draws small scenes and compares the resulting pixels with pictures spelled out in letters.
 * Textures are painted from such rows by paint(), put on nodes by make() or show(), and
 * expectPicture() renders a frame and checks the centre of each cell. Since a cell is 10 units
 * wide and the stage 100, sizes and places in the tests are mostly multiples of 10, and other
 * values are there to cut through cells.
 */
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/LineNode.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/RadialProgress.h"
#include "engine/scene/ScissorNode.h"
#include "engine/scene/View.h"
#include "tests/support/PixelTest.h"

namespace engine {
namespace {

using support::looksLike;

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

/// Pictures are written as rows of letters, top row first, each letter a square of kCell units.
class Drawing : public support::PixelTest {
protected:
    static constexpr int kCell = 10;
    using Rows = std::vector<std::string>;

    Drawing() { restart({100, 100}); }

    // A dash is white at about a quarter of full alpha, with its colour already multiplied by it.
    // An unknown letter throws, so '?' may stand only in expected pictures.
    static Color colorOf(char letter) {
        static const std::map<char, Color> kColors{
            {'r', kRed},   {'g', kGreen},       {'b', kBlue},           {'w', kWhite},
            {'.', kBlack}, {' ', kTransparent}, {'-', {64, 64, 64, 64}}};
        return kColors.at(letter);
    }

    // The first row sets the width, so the others must be at least as long. Two rows of two
    // letters make a picture of 20 by 20.
    static Texture* paint(const Rows& rows) {
        Image image(static_cast<int>(rows[0].size()) * kCell, static_cast<int>(rows.size()) * kCell);
        for (int y = 0; y < image.getHeight(); ++y) {
            for (int x = 0; x < image.getWidth(); ++x) {
                image.at(x, y) = colorOf(rows[y / kCell][x / kCell]);
            }
        }
        return create<Texture>("painted", std::move(image));
    }

    template <class T = Sprite>
    static T* make(const Rows& rows) {
        T* sprite = create<T>(paint(rows));
        // With the anchor in the corner, a picture at the origin fills whole cells from the bottom
        // left.
        sprite->setAnchorPoint({0, 0});
        return sprite;
    }

    template <class T = Sprite>
    static T* show(const Rows& rows) {
        T* sprite = make<T>(rows);
        scene().addChild(sprite);
        return sprite;
    }

    /// Draws a frame, and compares its bottom-left corner.
    void expectPicture(const Rows& rows) {
        render();
        for (std::size_t row = 0; row < rows.size(); ++row) {
            for (std::size_t column = 0; column < rows[row].size(); ++column) {
                // Rows count from the top but y grows upwards: of two rows, the first has its
                // centre at y = 15 and the second at 5.
                const Vec2 centre = (Vec2(column, rows.size() - 1 - row) + 0.5F) * float{kCell};
                // A question mark stands for a cell whose centre is not checked, such as one that
                // an edge runs through.
                if (rows[row][column] != '?') {
                    EXPECT_THAT(pixelAt(centre), looksLike(colorOf(rows[row][column])))
                        << "row " << row << ", column " << column << " of " << ::testing::PrintToString(rows);
                }
            }
        }
    }
};

TEST_F(Drawing, ASpriteIsUprightAndCanBeMirroredCutTurnedAndTinted) {
    Sprite* sprite = show({"rg", "bw"});
    expectPicture({"...", "rg.", "bw."});

    sprite->setFlippedX(true);
    expectPicture({"gr", "wb"});
    sprite->setFlippedY(true);
    expectPicture({"wb", "gr"});

    sprite->setFlippedX(false);
    sprite->setFlippedY(false);
    // The right half of the picture, green above white.
    sprite->setTextureRect({10, 0, 10, 20});
    expectPicture({"g.", "w."});

    // Turned clockwise about its corner, the strip lies below its position, so it is raised by 10
    // to stay in view.
    sprite->setPosition(0, 10);
    sprite->setRotation(90);
    expectPicture({"..", "wg"});
    sprite->setColor(kRed);
    // White tinted with red is red, and the green cell beside it turns black.
    expectPicture({"r."});
}

// Everything is drawn over (0, 100, 100). Half of a red of 200 over half of that gives (100, 50,
// 50), whether the half comes from the opacity or from the picture's alpha. Plain additive
// blending counts the alpha twice, 200 to 100 to 50, while the premultiplied kind counts it once.
// Unknown codes must give the same as the premultiplied blend.
TEST_F(Drawing, BlendFunctionsMixWithWhatIsBehind) {
    const struct {
        const char* name;
        Color picture;
        std::uint8_t opacity;
        BlendFunc blend;
        Color expected;
    } cases[] = {
        {"opaque", {200, 0, 0}, 255, kBlendPremultiplied, {200, 0, 0}},
        {"an opaque picture, faded", {200, 0, 0}, 128, kBlendPremultiplied, {100, 50, 50}},
        {"a translucent picture", {200, 0, 0, 128}, 255, kBlendPremultiplied, {100, 50, 50}},
        {"an opaque picture, added", {200, 0, 0}, 255, kBlendAdditive, {200, 100, 100}},
        {"added by its alpha", {200, 0, 0, 128}, 255, kBlendAdditive, {50, 100, 100}},
        {"added as it is", {200, 0, 0, 128}, 255, kBlendAddPremultiplied, {100, 100, 100}},
        {"multiplied", {0, 128, 255}, 255, BlendFunc::fromCodes(0x306, 0), {0, 50, 100}},
        {"codes that name nothing", {200, 0, 0, 128}, 255, BlendFunc::fromCodes(7, 1), {100, 50, 50}},
    };
    add<ColorLayer>(Color{0, 100, 100});
    Vec2 place{5, 5};
    for (const auto& test : cases) {
        writeImage(test.name, 10, 10, test.picture);
        auto* sprite = add<Sprite>(test.name);
        sprite->setPosition(place);
        sprite->setOpacity(test.opacity);
        sprite->setBlendFunc(test.blend);
        render();
        EXPECT_THAT(pixelAt(place), looksLike(test.expected)) << test.name;
        // Each case gets a cell of its own, so the sprites do not mix with one another.
        place.x += 10;
    }
}

TEST_F(Drawing, WrapModesFillWhatLiesBeyondTheTexture) {
    const std::pair<Wrapping, const char*> cases[] = {
        {{.x = Wrap::Repeat}, "rgbrgbrgb"},
        {{.x = Wrap::MirroredRepeat}, "bgrrgbbgr"},
        {{.x = Wrap::ClampToEdge}, "rrrrgbbbb"},
        {{.x = Wrap::ClampToBorder, .border = kGreen}, "gggrgbggg"},
        {{.x = Wrap::ClampToBorder, .border = kTransparent}, "wwwrgbwww"},
    };
    add<ColorLayer>(kWhite);
    Sprite* sprite = show({"rgb"});
    // The texture is 30 wide and the rectangle runs from -30 to 60, so a full width lies beyond it
    // on either side.
    sprite->setTextureRect({-30, 0, 90, 10});
    for (const auto& [wrapping, expected] : cases) {
        sprite->getTexture()->setWrapping(wrapping);
        expectPicture({expected});
    }
}

TEST_F(Drawing, NineSlicesKeepTheirCorners) {
    auto* panel = show<NineSliceSprite>({"rrgb", "wwgw", "bbgr", "bbgr"});
    // This rectangle is the part that stretches. Around it remain 20 on the left, 10 on the right,
    // 10 on top and 20 at the bottom, the same borders that setInsets() names below.
    panel->setCapInsets({20, 10, 10, 10});
    panel->setContentSize({60, 60});
    expectPicture({".......", "rrgggb.", "wwgggw.", "wwgggw.", "wwgggw.", "bbgggr.", "bbgggr."});

    panel->setInsets({.left = 20, .right = 10, .top = 10, .bottom = 20});
    // The side borders need 30 but get 15, so both shrink by half, to 10 and 5. The right one
    // covers only half a cell, hence the question marks. The height just fits top and bottom and
    // leaves no middle.
    panel->setContentSize({15, 30});
    expectPicture({"r?.", "b?.", "b?."});
}

TEST_F(Drawing, RadialProgressSweepsFromTwelve) {
    auto* dial = show<RadialProgress>({"rrgg", "rrgg", "bbww", "bbww"});
    expectPicture({"....", "....", "....", "...."});
    // This is 135 degrees clockwise, so the edge runs down the diagonal of the lower right quarter
    // and cuts the two cells marked there.
    dial->setPercent(37.5F);
    expectPicture({"..gg", "..gg", "..?w", "...?"});
    dial->setReversed(true);
    // Now counted the other way round, this reaches about 32 degrees to the left of twelve.
    dial->setPercent(9);
    expectPicture({".r..", ".?..", "....", "...."});
    // Anything above 100 shows the full picture.
    dial->setPercent(250);
    expectPicture({"rrgg", "rrgg", "bbww", "bbww"});
}

TEST_F(Drawing, LinesOutlineARectangle) {
    auto* lines = add<LineNode>(4.0F);
    // The lines run through the middle of the border cells, 5 to 45, and at a width of 4 they
    // cover the centres that are checked.
    lines->addRect({5, 5, 40, 40}, kGreen);
    expectPicture({"?ggg?.", "g...g.", "g...g.", "g...g.", "?ggg?."});
    lines->clear();
    expectPicture({"....."});
}

// The stencil has cells of full, quarter and no alpha, and the fourth column lies outside it. At a
// threshold of 1 its whole area lets the red through, even the clear cell. Inverted, the red shows
// wherever the stencil does not pass, also beyond its edge.
TEST_F(Drawing, AStencilClipsByItsAlphaEitherWayRound) {
    const struct {
        float threshold;
        bool inverted;
        const char* expected;
    } cases[] = {{1, false, "rrr."}, {0.5F, false, "r..."}, {0.1F, false, "rr.."}, {0.5F, true, ".rrr"}};
    auto* clip = add<ClippingNode>(make({"w- "}));
    clip->addChild(create<ColorLayer>(kRed));
    for (const auto& test : cases) {
        clip->setAlphaThreshold(test.threshold);
        clip->setInverted(test.inverted);
        expectPicture({test.expected});
    }

    // Without a stencil the children are drawn unclipped.
    clip->setStencil(nullptr);
    expectPicture({"rrrr"});
}

TEST_F(Drawing, ClipsNestAndLeaveTheirSiblingsAlone) {
    const auto addClip = [](Node& parent, const char* shape, bool inverted, Color fill) {
        auto* clip = create<ClippingNode>(make({shape}));
        clip->setAlphaThreshold(0.5F);
        clip->setInverted(inverted);
        clip->addChild(create<ColorLayer>(fill));
        parent.addChild(clip);
        return clip;
    };
    auto* scissor = add<ScissorNode>();
    scissor->setContentSize({70, 10});
    Node* outer = addClip(*scissor, " wwwwwww ", false, kRed);
    addClip(*outer, "  wwww   ", true, kGreen);
    addClip(*outer, "w  w     ", false, kBlue);
    // Comes after the nested clips and must again be cut by the outer one alone: its cell in
    // column 4 shows, the one in column 0 does not.
    outer->addChild(make({"w   w    "}));
    show({"        b"});

    // The scissor ends after column 6 and the outer clip starts at column 1. Within that, green
    // fills what the inverted shape leaves, columns 1 and 6, and blue keeps only column 3 of its
    // two. The blue cell at the end belongs to no clip and is untouched.
    expectPicture({".........", ".grbwrg.b"});
}

TEST_F(Drawing, ScissorsIntersectAndFollowAResizedFrame) {
    view().setDesignResolution({50, 50}, ResolutionPolicy::FixedWidth);
    view().resizeFrame({300, 100});
    auto* outer = add<ScissorNode>();
    outer->setContentSize({30, 30});
    auto* inner = create<ScissorNode>();
    inner->setPosition(10, 10);
    // Reaches from 10 to 50, but the outer scissor ends at 30, so only two green cells may show.
    inner->setContentSize({40, 10});
    inner->addChild(create<ColorLayer>(kGreen));
    outer->addChild(create<ColorLayer>(kRed));
    outer->addChild(inner);

    expectPicture({"....", "rrr.", "rgg.", "rrr."});
    // The frame is wider than the design, so there are pixels left of zero, and the scissor must
    // hold there too.
    EXPECT_THAT(pixelAt({-5, 5}), looksLike(kBlack));
}

TEST_F(Drawing, ASmallWindowDoesNotLoseThinLines) {
    // The frame is 100 wide, so each pixel covers 4 units.
    view().setDesignResolution({400, 400}, ResolutionPolicy::FixedWidth);
    // Four texels go to a pixel, and its centre falls between the two clear ones.
    Image stripes(40, 40);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; x += 4) {
            stripes.at(x, y) = stripes.at(x + 3, y) = kWhite;
        }
    }
    add<Sprite>(create<Texture>("stripes", std::move(stripes)))->setPosition({20, 20});
    render();
    // Half the texels are white, so averaging gives about half of 255, while reading just the two
    // clear ones at the centre would give 0.
    EXPECT_GT(pixelAt({22, 22}).r, 50);
}

TEST_F(Drawing, ACommandOfVeryManyQuadsIsDrawnToItsEnd) {
    class Swarm : public Node {
        void draw(Renderer& renderer, const Transform& toWorld) override {
            // With four corners each these make 80,000 vertices, more than a 16-bit index can
            // reach.
            std::vector<Quad> quads(20'000, makeQuad({0, 0, 10, 10}, kWholeTexture, kRed));
            // Only the last quad is green and stands apart, so the second cell shows whether the
            // end of the list was drawn.
            quads.back() = makeQuad({10, 0, 10, 10}, kWholeTexture, kGreen);
            renderer.drawQuads(nullptr, kBlendPremultiplied, quads, toWorld);
        }
    };
    add<Swarm>();
    expectPicture({"rg."});
}

} // namespace
} // namespace engine
