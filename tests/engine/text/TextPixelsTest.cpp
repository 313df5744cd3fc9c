/*
 * Reads rendered pixels to check how text styles look on screen. show() replaces the scene's
 * children with one label in the given style and renders it; the tests then sample colours at
 * offsets from the centre, with y growing upwards. whiteSpan() measures the letter's face along a
 * row, and several checks add distances to that measured edge, so they need not know how wide the
 * system font draws its stroke.
 */
#include "engine/text/Label.h"
#include "tests/support/PixelTest.h"

namespace engine {
namespace {

using support::looksLike;

constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};

/// Looks at a large capital I of the system font, which is a plain upright stroke.
class TextPixels : public support::PixelTest {
protected:
    void show(const TextStyle& style) {
        scene().removeAllChildren();
        label = add<Label>(FontSpec::system(120), "I", style);
        label->setPosition(kCentre);
        render();
    }

    /// The first and last x on a row, counted from the centre, that are mostly white.
    Vec2 whiteSpan(float dy) const {
        // The span starts inside out, so a row without white gives {1000, -1000}. Green alone
        // separates white from black, red and blue, which keeps blue outlines, glows and shadows
        // out of the measurement.
        Vec2 span{1000, -1000};
        for (float dx = -100; dx <= 100; ++dx) {
            span = at(dx, dy).g > 128 ? Vec2{std::min(span.x, dx), dx} : span;
        }
        return span;
    }

    Color at(float dx, float dy) const { return pixelAt(kCentre + Vec2{dx, dy}); }

    static constexpr Vec2 kCentre{360, 640};
    Weak<Label> label;
};

TEST_F(TextPixels, LettersTakeTheirColourAndTheNodesOpacity) {
    show({.color = kRed});
    EXPECT_THAT(at(0, 0), looksLike(kRed));
    EXPECT_THAT(at(20, 0), looksLike(kBlack));

    // The change shows only after another render(). Over black, 255 * 128 / 255 leaves a red of
    // 128.
    label->setOpacity(128);
    render();
    EXPECT_THAT(at(0, 0), looksLike({128, 0, 0, 255}));
}

TEST_F(TextPixels, BoldWidensAndItalicsLean) {
    show({});
    const Vec2 plain = whiteSpan(0);
    // Equal spans above and below the centre show that the plain stroke is upright, so the shift
    // measured for italics comes from the style.
    EXPECT_EQ(whiteSpan(25), whiteSpan(-25));

    show({.bold = true});
    EXPECT_GE(whiteSpan(0).y - whiteSpan(0).x, plain.y - plain.x + 3);

    show({.italic = true});
    EXPECT_GE(whiteSpan(25).x, whiteSpan(-25).x + 8);
}

TEST_F(TextPixels, OutlineAndGlowSurroundTheLetter) {
    show({.outline = TextStyle::Outline{kBlue, 6}});
    const float edge = whiteSpan(0).y;
    EXPECT_THAT(at(0, 0), looksLike(kWhite));
    EXPECT_THAT(at(edge + 4, 0), looksLike(kBlue));
    EXPECT_THAT(at(edge + 9, 0), looksLike(kBlack));

    show({.glow = kBlue});
    EXPECT_THAT(at(0, 0), looksLike(kWhite));
    // The edge measured with the outline still serves here, because the span counts the white face
    // and not the blue around it. The glow has to fade outwards yet still be visible 14 pixels
    // away.
    EXPECT_GT(at(edge + 4, 0).b, at(edge + 14, 0).b + 20);
    EXPECT_GT(at(edge + 14, 0).b, 10);
}

TEST_F(TextPixels, AShadowFallsAtItsOffsetAndSpreadsWhenBlurred) {
    show({.shadow = TextStyle::Shadow{kBlue, {40, -30}, 0}});
    // This is the right edge of the shadow: the letter's own edge plus the offset of 40. The
    // shadow's centre is at (40, -30), so the next two samples lie 30 below it and 60 above it.
    const float edge = whiteSpan(0).y + 40;
    EXPECT_THAT(at(40, -60), looksLike(kBlue));
    EXPECT_THAT(at(40, 30), looksLike(kBlack));
    EXPECT_THAT(at(edge + 3, -30), looksLike(kBlack));

    show({.shadow = TextStyle::Shadow{kBlue, {40, -30}, 8}});
    EXPECT_GT(at(edge + 3, -30).b, 20);
}

TEST_F(TextPixels, RulesRunUnderOrThroughTheText) {
    show({.decoration = TextDecoration::Underline});
    // x = 11 lies beside the stroke, so white there can only be a rule. Sampling both heights for
    // both decorations also proves that the other rule is absent.
    EXPECT_THAT(at(11, -63), looksLike(kWhite));
    EXPECT_THAT(at(11, -15), looksLike(kBlack));

    show({.decoration = TextDecoration::Strikethrough});
    EXPECT_THAT(at(11, -63), looksLike(kBlack));
    EXPECT_THAT(at(11, -15), looksLike(kWhite));
}

TEST_F(TextPixels, LettersSurviveTheAtlasTurningAPage) {
    show({});
    const Vec2 before = whiteSpan(0);
    // The alphabet leaves out the I, so this large label does not ask for the letter that the
    // shown label depends on.
    create<Label>(FontSpec::system(160), "ABCDEFGHJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz");
    render();
    EXPECT_EQ(whiteSpan(0), before);

    show({.bold = true});
    EXPECT_THAT(at(0, 0), looksLike(kWhite));
}

TEST_F(TextPixels, AColouredBitmapFontCastsAShadowOfTheShadowsColour) {
    writeImage("red.png", 20, 20, kRed);
    writeFile("red.fnt", "info size=20\ncommon lineHeight=20 base=16\npage id=0 file=\"red.png\"\n"
                         "char id=73 x=0 y=0 width=20 height=20 xoffset=0 yoffset=0 xadvance=20 page=0\n");
    show({.shadow = TextStyle::Shadow{kBlue, {30, 0}, 0}});
    // The glyph of 20 by 20 covers -10 to 10 around the centre and its shadow covers x from 20 to
    // 40. So (38, 8) is inside the shadow and (38, 12) just above it. Blue there means that the
    // red of the image was replaced, not multiplied.
    label->setFont(FontSpec::bitmap("red.fnt"));
    render();

    EXPECT_THAT(at(8, 8), looksLike(kRed));
    EXPECT_THAT(at(38, 8), looksLike(kBlue));
    EXPECT_THAT(at(38, 12), looksLike(kBlack));
}

} // namespace
} // namespace engine
