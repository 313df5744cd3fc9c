/*
 * Turns markup into child nodes and checks where they land and which styles they carry. The
 * fixture writes a bitmap font with round measures, so that positions can be worked out by hand,
 * and gives its single RichText new markup in every test. pieces() reduces the resulting children
 * to short strings for comparison, and styleOf() reads the style that one label ended up with.
 */
#include "engine/text/RichText.h"

#include "engine/base/Log.h"
#include "engine/text/Label.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Writes in a font whose letters are 10 by 20, in a box of 60 by 100.
class RichTexts : public support::EngineTest {
protected:
    // The base of 15 puts the baseline 15 below a row's top at size 20. The less-than sign needs a
    // glyph because one case writes it escaped.
    RichTexts() : text(add<RichText>()) {
        std::string font = "info size=20\ncommon lineHeight=20 base=15\npage id=0 file=\"page.png\"\n";
        for (const char letter : std::string(" abcd<")) {
            font += formatText("char id=%d x=0 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=10 page=0\n",
                               letter);
        }
        writeFile("mono.fnt", font);
        writeImage("page.png", 8, 8);
        text->setFontFace("mono.fnt");
        text->setFontSize(20);
        text->setContentSize({60, 100});
    }

    /// Each child as "text@left,top"; a picture's text is #.
    std::vector<std::string> pieces() const {
        std::vector<std::string> found;
        for (const Node* child : text->getChildren()) {
            const auto* label = dynamic_cast<const Label*>(child);
            const Rect box = child->getBoundingBox();
            // y grows upwards, so maxY() is the top edge of the piece.
            found.push_back(formatText("%s@%g,%g", label != nullptr ? label->getString().c_str() : "#", box.x,
                                       box.maxY()));
        }
        return found;
    }

    const TextStyle& styleOf(std::size_t child) const {
        return dynamic_cast<const Label&>(*text->getChildren().at(child)).getStyle();
    }

    RichText* text;
};

TEST_F(RichTexts, FlowFromTheTopLeft) {
    // In the second case the letters after the space form one word in three styles: 40 + 30
    // exceeds 60, so the whole word moves down. In the font case b has its baseline 30 below 100,
    // and a starts at 70 + 15 = 85. The picture, 40 high, shares its row's middle with the text of
    // 20, which therefore starts at 90.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"aa bb cc", {"aa bb@0,100", "cc@0,80"}},
        {"aaa b<i>b</i>c", {"aaa@0,100", "b@0,80", "b@10,80", "c@20,80"}},
        {"<i>a</i> <u>&lt;</u>", {"a@0,100", " @10,100", "<@20,100"}},
        {"a<br/><br/>b\nc", {"a@0,100", "b@0,60", "c@0,40"}},
        {"a<font size='40'>b</font>", {"a@0,85", "b@10,100"}},
        {"aa<img src='page.png' width='30' height='40'/>bb", {"aa@0,90", "#@20,100", "bb@0,60"}},
    };
    for (const auto& [markup, expected] : cases) {
        text->setMarkup(markup);
        EXPECT_EQ(pieces(), expected) << markup;
    }
    EXPECT_THAT(logLines(), testing::IsEmpty());
}

TEST_F(RichTexts, FlowAgainWhenTheirBoxOrSpacingChanges) {
    text->setMarkup("aa bb <img src='page.png'/>cc");
    text->setVerticalSpace(5);
    // After "aa bb " the picture would end at 68, past 60, so it opens a row with its top at 100 -
    // 20 - 5 = 75. Being 8 high, it hangs (20 - 8) / 2 = 6 lower, at 69.
    EXPECT_THAT(pieces(), ElementsAre("aa bb@0,100", "#@0,69", "cc@8,75"));
    EXPECT_EQ(text->getTextSize(), (Size{50, 40}));
    EXPECT_EQ(text->getRowCount(), 2);

    text->setWrapping(false);
    text->setContentSize({60, 50});
    EXPECT_THAT(pieces(), ElementsAre("aa bb @0,50", "#@60,44", "cc@68,50"));
}

TEST_F(RichTexts, NestTheirStyles) {
    text->setMarkup(
        "<font color='#f80'><b>a<outline size='3' color='#01020304'>b</outline></b>"
        "<shadow x='5' blur='2'><s><font color='wrong'>c</font></s></shadow></font><glow>d</glow>");
    constexpr Color kOrange{255, 136, 0, 255};

    EXPECT_EQ(styleOf(0), (TextStyle{.color = kOrange, .bold = true}));
    EXPECT_EQ(styleOf(1),
              (TextStyle{.color = kOrange, .bold = true, .outline = TextStyle::Outline{{1, 2, 3, 4}, 3}}));
    // The unreadable colour leaves the outer orange in place, and the shadow's y, which the tag
    // does not give, comes out as -2.
    EXPECT_EQ(styleOf(2), (TextStyle{.color = kOrange,
                                     .shadow = TextStyle::Shadow{kBlack, {5, -2}, 2},
                                     .decoration = TextDecoration::Strikethrough}));
    EXPECT_EQ(styleOf(3), TextStyle{.glow = kWhite});
}

TEST_F(RichTexts, TakeANodeOrALineBreakFromACustomTag) {
    text->registerTag("box", [](const TagAttributes& tag) {
        auto* box = create<Node>();
        box->setContentSize({tag.getFloat("width", 0), 20});
        // Null is how a tag asks for a line break. A width of nan leads there whether it is read
        // as 0 or kept, because NaN > 0 is false, and so c starts the row at 80.
        return box->getContentSize().width > 0 ? box : nullptr;
    });
    text->setMarkup("a<box width='25'/>b<box width='nan'/><other>c</other>");

    EXPECT_THAT(pieces(), ElementsAre("a@0,100", "#@10,100", "b@35,100", "c@0,80"));
    EXPECT_THAT(missingThings(), ElementsAre("markup tag other"));
}

TEST_F(RichTexts, AreEmptyAfterOneLogLineWhenTheMarkupIsDamaged) {
    std::string deep = "a";
    for (int i = 0; i < 1000; ++i) {
        deep.insert(0, "<b>").append("</b>");
    }
    for (const std::string& markup : std::vector<std::string>{"<b>a", "a < b", "a</text><text>b", deep}) {
        // Good markup goes in first, so that an empty result proves the old pieces were dropped.
        // The log is cleared after it, so that the one line counted comes from the damaged text.
        text->setMarkup("a");
        log.clear();
        text->setMarkup(markup);
        EXPECT_THAT(pieces(), testing::IsEmpty());
        EXPECT_EQ(text->getRowCount(), 0);
        EXPECT_THAT(logLines(), ElementsAre(HasSubstr("Damaged markup")));
    }
}

} // namespace
} // namespace engine
