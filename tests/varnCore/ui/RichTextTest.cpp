/*
 * Lays out rich text made of pictures of known size, so that sizes and positions can be worked out
 * by hand. Markup goes in through `write`; the size can be read at once, while positions come from
 * the quads of a drawn frame. Net images start with a default picture and change when a prepared
 * reply arrives a few frames later. The request counter and the log show when a picture is asked
 * for again and when it is given up.
 */
#include "ScreenTest.h"
#include "engine/base/Files.h"
#include "varnCore/component/ui/text/UIRichTextSimple.h"

namespace varnCore {
namespace {

using namespace engine;
using support::isNear;
using support::looksLike;

const std::string kBlock = "<img src='block.png'/>";

/// Writes with blocks of 100 by 40 in place of letters.
class RichTextElements : public ScreenTest {
protected:
    RichTextElements() {
        writeImage("block.png", 100, 40);
        writeImage("remote.png", 60, 80);
        writeImage("huge.png", 5000, 1);
        // The files written above double as the replies, so a picture from the net has exactly the
        // size written here.
        for (const std::string name : {"remote.png", "huge.png"}) {
            platform.http.setReply("http://site/" + name, *files().readBytes(name));
        }
        // A reply that arrives but is not a picture.
        platform.http.setReply("http://site/prose", {'h', 'i'});
        show("prose");
    }

    static UIRichTextSimple& write(const std::string& name, const std::string& markup) {
        get<UIRichTextSimple>(name).setString(markup);
        return get<UIRichTextSimple>(name);
    }

    static std::string netImage(const std::string& url, const std::string& more = {}) {
        return "<netImage default='block.png' url='" + url + "' " + more + "/>";
    }

    Vec2 firstBlocksTopLeft() {
        step();
        // Sees the blocks of all texts on the form, not of one, so a test empties the text it has
        // finished with before measuring another. With no block drawn, `at` throws.
        return platform.graphics.getQuadsOf("block.png").at(0).topLeft.position;
    }

    std::size_t requestCount() const { return platform.http.getRequests().size(); }
};

TEST_F(RichTextElements, CentreTheirTextOrHangItFromTheTopLeft) {
    // The wider row has two blocks, giving 200. Two rows of 40 and 12 between them give 92.
    // Centred on (360, 1040), the top left corner is at 360 - 100 and 1040 + 46.
    EXPECT_EQ(write("centred", kBlock + kBlock + "<br/>" + kBlock).getRealSize(), (Size{200, 92}));
    EXPECT_THAT(firstBlocksTopLeft(), isNear({260, 1040 + 46}));

    write("centred", "");
    write("hanging", kBlock);
    EXPECT_THAT(firstBlocksTopLeft(), isNear({210, 890}));
}

TEST_F(RichTextElements, ScrollDownOrOnOneLineSideways) {
    std::string ten;
    for (int i = 0; i < 10; ++i) {
        ten += kBlock;
    }
    // A width of 300 takes three blocks to a row, so ten fill four rows of 40.
    EXPECT_EQ(write("column", ten).getRealSize(), (Size{300, 160}));
    EXPECT_THAT(firstBlocksTopLeft(), isNear({210, 690}));
    touch(TouchPhase::Began, {360, 640});
    touch(TouchPhase::Moved, {340, 660});
    // The finger went 20 left and 20 up, but a column follows only the upward part. The ticker
    // below follows only the sideways part.
    EXPECT_THAT(firstBlocksTopLeft(), isNear({210, 710}));

    write("column", "");
    EXPECT_EQ(write("ticker", ten).getRealSize(), (Size{1000, 40}));
    touch(TouchPhase::Began, {360, 440});
    touch(TouchPhase::Moved, {340, 460});
    EXPECT_THAT(firstBlocksTopLeft(), isNear({190, 460}));
}

TEST_F(RichTextElements, MakeRoomForAnAnimationAndBreakTheLineAtAnIncompleteTag) {
    // The text starts at x = 210 and is 160 wide, so it ends at 370: the pixel at 350 is inside
    // the animation and the one at 375 is beyond it. The blue tint removes all red.
    EXPECT_EQ(write("hanging", "<aniplayer name='token' action='0' scaleX='2' color='#00f'/>").getRealSize(),
              (Size{160, 80}));
    render();
    EXPECT_GT(pixelAt({350, 850}).b, 40);
    EXPECT_EQ(pixelAt({350, 850}).r, 0);
    EXPECT_THAT(pixelAt({375, 850}), looksLike(kBlack));

    // One tag lacks the action, one the name and one the url. None of them takes up room itself,
    // but the block after it moves to a second line: 100 wide and 2 * 40 high.
    for (const char* tag :
         {"<aniplayer name='token'/>", "<aniplayer action='0'/>", "<netImage width='9'/>"}) {
        EXPECT_EQ(write("hanging", std::string(kBlock).append(tag).append(kBlock)).getRealSize(),
                  (Size{100, 80}))
            << tag;
    }
}

TEST_F(RichTextElements, LayOutAgainForAPictureThatArrivesWithoutLeavingTheirPlace) {
    UIRichTextSimple& text = write("hanging", netImage("http://site/remote.png", "width='30'") +
                                                  netImage("http://site/remote.png"));
    text.setPosition(5, 500);
    // While waiting, the default picture is 30 wide in the first place and 100 in the second. The
    // reply turns the 100 into 60, so the width drops to 90 and the height grows to 80.
    EXPECT_EQ(text.getRealSize(), (Size{130, 40}));
    step(2);
    EXPECT_EQ(text.getRealSize(), (Size{90, 80}));
    EXPECT_THAT(text.getPosition(), isNear({5, 500}));

    // Has its final size without a step, because the picture is already known. The one request
    // serves all three uses.
    EXPECT_EQ(write("column", netImage("http://site/remote.png")).getRealSize(), (Size{60, 80}));
    ASSERT_EQ(requestCount(), 1);
    EXPECT_EQ(platform.http.getRequests()[0].connectTimeout.count(), 5);
}

TEST_F(RichTextElements, SwapAPictureOfAGivenSizeInPlace) {
    write("hanging", netImage("http://site/remote.png", "width='30' height='20'"));
    step(2);
    const std::vector<Quad> quads = platform.graphics.getQuadsOf("http://site/remote.png");
    ASSERT_EQ(quads.size(), 1);
    // With both sizes given, the arriving picture fills the reserved 30 by 20 box: 210 + 30 and
    // 890 - 20.
    EXPECT_THAT(quads[0].bottomRight.position, isNear({240, 870}));
}

TEST_F(RichTextElements, KeepTheDefaultPictureAndDoNotAskAgainAfterAFailure) {
    // Four ways to fail: no reply, a reply that is no picture, a picture 5000 wide, and a file
    // address. The last is refused without a request, hence three requests but four log lines.
    const std::string markup = netImage("http://site/absent") + netImage("http://site/prose") +
                               netImage("http://site/huge.png") +
                               netImage("file://" + files().find("remote.png"));
    write("hanging", markup);
    step(30);
    EXPECT_EQ(platform.graphics.getQuadsOf("block.png").size(), 4);
    EXPECT_EQ(requestCount(), 3);
    EXPECT_EQ(logLines().size(), 4);

    write("hanging", markup);
    step(30);
    // Waiting does not repeat a request, but setting the text again asks once more for each of the
    // three.
    EXPECT_EQ(requestCount(), 6);
}

TEST_F(RichTextElements, ThatAreGoneAreNotReachedByTheirReply) {
    // The text is destroyed at the end of this statement, with its request still open. The frames
    // below let the reply arrive with nobody waiting, and the next text can then use the picture
    // at once.
    const Weak<UIRichTextSimple> text =
        makeRef<UIRichTextSimple>(netImage("http://site/remote.png"), Rect{0, 0, 100, 100}, false, 0.0F);
    ASSERT_EQ(text.get(), nullptr);
    step(2);
    EXPECT_EQ(write("hanging", netImage("http://site/remote.png")).getRealSize(), (Size{60, 80}));
}

} // namespace
} // namespace varnCore
