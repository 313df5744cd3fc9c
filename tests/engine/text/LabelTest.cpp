/*
 * Checks how text becomes placed glyphs, using a tiny bitmap font that the fixture writes with
 * simple metrics. A label is put at a known point, a frame is stepped, and the quads drawn are
 * turned back into the label's own space, so positions can be worked out by hand. Further tests
 * cover line breaking, alignment and unusable fonts, and the last reads damaged UTF-8 without the
 * engine.
 */
#include "engine/text/Label.h"

#include "engine/base/Log.h"
#include "engine/text/Utf8.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using support::isNear;
using testing::ElementsAre;
using testing::HasSubstr;

// The face and the page file have spaces inside their quotes, and lines end in a carriage return
// and line feed, so the reader has to cope with both. The font's own size of 20 is what larger
// sizes are scaled from.
const std::string kHeader = "info face=\"Two Words\" size=20 padding=0,0,0,0\r\n"
                            "common lineHeight=24 base=18 pages=1\r\n"
                            "page id=0 file=\"the page.png\"\r\n";

std::string glyphLine(int code, int x, int width) {
    return formatText("char id=%d  x=%d y=0 width=%d height=16 xoffset=1 yoffset=2 xadvance=10 page=0\r\n",
                      code, x, width);
}

/// Every letter of the font advances by 10, and V tucks 3 under an A.
class Labels : public support::EngineTest {
protected:
    // The space has no width but still advances. The last line has no line break after it.
    Labels() {
        writeImage("fonts/the page.png", 32, 16);
        writeFile("fonts/tiny.fnt", kHeader + glyphLine(' ', 0, 0) + glyphLine('A', 0, 8) +
                                        glyphLine('V', 8, 8) + glyphLine(0x20AC, 16, 8) +
                                        "kerning first=65 second=86 amount=-3");
    }

    /// With its bottom-left at (100, 100).
    static Label* addLabel(std::string_view text, float size = 0) {
        auto* label = add<Label>(FontSpec::bitmap("fonts/tiny.fnt", size), text);
        label->setAnchorPoint({0, 0});
        label->setPosition(100, 100);
        return label;
    }

    /// The bottom-left corners of the letters, in the label's space.
    std::vector<Vec2> drawnCorners() {
        step();
        std::vector<Vec2> corners;
        for (const Quad& quad : platform.graphics.getQuads()) {
            // Undoes the position set by addLabel, whose anchor lies at the bottom left corner.
            corners.push_back(quad.bottomLeft.position - 100.0F);
        }
        return corners;
    }
};

TEST_F(Labels, PlaceGlyphsByTheFontsOffsetsAndKerning) {
    const Label* label = addLabel("AV €");

    // Four advances of 10 less the kerning of 3 make 37.
    EXPECT_EQ(label->getContentSize(), (Size{37, 24}));
    // Each x is the pen position plus the offset of 1: 0, 7 and 27. The y is 24 - 2 - 16 = 6, and
    // the space draws no quad.
    EXPECT_THAT(drawnCorners(), ElementsAre(isNear({1, 6}), isNear({8, 6}), isNear({28, 6})));
    // The euro sign starts at pixel 16 of a page 32 wide.
    EXPECT_THAT(platform.graphics.getQuads()[2].topLeft.uv, isNear({0.5F, 0}));
    EXPECT_EQ(platform.graphics.getDrawCalls().size(), 1);
}

TEST_F(Labels, ScaleABitmapFontButNotTheExtraSpacing) {
    Label* label = addLabel("AA\nA", 40);
    label->setStyle({.kerning = 5, .lineSpacing = 4});

    // Size 40 doubles the font, and the extra 5 and 4 are added unscaled between letters and
    // between lines: 20 + 5 + 20 = 45 and 48 + 4 + 48 = 100.
    EXPECT_EQ(label->getContentSize(), (Size{45, 100}));
    EXPECT_THAT(drawnCorners(), ElementsAre(isNear({2, 64}), isNear({27, 64}), isNear({2, 12})));
}

TEST_F(Labels, BreakLines) {
    // A limit of 0 means none. A line of exactly 50 fits in 50, and at 49 it breaks once more.
    // Spaces at a break take no width, a word too long is split, and a line holds at least one
    // letter even in a width of 1. A final line break opens an empty line.
    const struct {
        const char* text;
        float maxWidth;
        int lines;
        float width;
    } cases[] = {
        {"", 50, 0, 0},          {"AA AA AA", 0, 1, 80}, {"AA AA AA", 50, 2, 50}, {"AA AA AA", 49, 3, 20},
        {"AA    AA", 30, 2, 20}, {"AAAAAAA", 30, 3, 30}, {"AAA", 1, 3, 10},       {"A\r\n\nAA\n", 0, 4, 20},
    };
    Label* label = addLabel("");
    for (const auto& [text, maxWidth, lines, width] : cases) {
        SCOPED_TRACE(formatText("\"%s\" in %g", text, maxWidth));
        label->setString(text);
        label->setMaxLineWidth(maxWidth);
        EXPECT_EQ(label->getLineCount(), lines);
        EXPECT_EQ(label->getContentSize(), (Size{width, 24.0F * static_cast<float>(lines)}));
    }
}

TEST_F(Labels, AlignTheirLinesWithEachOtherOrInTheirDimensions) {
    Label* label = addLabel("A A\nA");
    label->setAlignment(TextAlign::Centre);
    // The lines are 30 and 10 wide, so the second moves in by (30 - 10) / 2 = 10.
    EXPECT_THAT(drawnCorners(), ElementsAre(isNear({1, 30}), isNear({21, 30}), isNear({11, 6})));

    label->setDimensions({100, 100});
    label->setAlignment(TextAlign::Right, TextVerticalAlign::Centre);
    // Right alignment starts the lines at 70 and 90. The text is 48 high, so centring lifts it by
    // (100 - 48) / 2 = 26.
    EXPECT_THAT(drawnCorners(), ElementsAre(isNear({71, 56}), isNear({91, 56}), isNear({91, 32})));
}

TEST_F(Labels, SkipALetterThatTheFontLacksAndReportItOnce) {
    // The missing letters take no width, leaving two advances of 10.
    EXPECT_EQ(addLabel("A?A?")->getContentSize().width, 20);
    EXPECT_THAT(logLines(), ElementsAre(HasSubstr("U+003F")));
}

TEST_F(Labels, AreEmptyAfterOneLogLineWhenTheFontIsUnusable) {
    // An empty content means that the file is not written. In the off-the-page font the glyph
    // spans pixels 30 to 38 of a page only 32 wide.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"fonts/absent.fnt", std::nullopt},
        {"fonts/absent.ttf", std::nullopt},
        {"fonts/prose.ttf", "not a font"},
        {"fonts/prose.fnt", "not a font"},
        {"fonts/cut.fnt", kHeader + "char id=65 x=0 y="},
        {"fonts/off-the-page.fnt", kHeader + glyphLine('A', 30, 8)},
        {"fonts/no-page.fnt", "page id=0 file=\"absent.png\"\n" + kHeader + glyphLine('A', 0, 8)},
    };
    for (const auto& [file, content] : cases) {
        SCOPED_TRACE(file);
        if (content) {
            writeFile(file, *content);
        }
        log.clear();
        add<Label>(FontSpec::fromFile(file, 20), "A");
        // The second label asks for another size, and the failure must still be logged just once
        // for the file.
        const Label* again = add<Label>(FontSpec::fromFile(file, 30), "A");

        EXPECT_FALSE(again->hasFont());
        EXPECT_EQ(again->getContentSize(), Size{});
        EXPECT_THAT(drawnCorners(), testing::IsEmpty());
        EXPECT_EQ(logLines().size(), 1);
    }
}

TEST(Utf8, ReadsMalformedBytesAsReplacementsAndGoesOn) {
    // A broken sequence gives one replacement and the letter after it survives. The last text
    // holds an overlong form, a surrogate, a value above U+10FFFF and an invalid byte, four
    // replacements for ten bytes.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"aé€😀", U"aé€😀"},
        {"\x80z", U"\uFFFDz"},
        {"\xE2\x82z", U"\uFFFDz"},
        {"z\xF0\x9F", U"z\uFFFD"},
        {"\xC0\xAF\xED\xA0\x80\xF4\x90\x80\x80\xFF", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [text, expected] : cases) {
        std::u32string read;
        for (std::size_t offset = 0; offset < text.size();) {
            // The call moves the offset forward, and it must do so even on a bad byte or this loop
            // would not end.
            read += nextCharacter(text, offset);
        }
        EXPECT_EQ(read, expected);
    }
}

} // namespace
} // namespace engine
