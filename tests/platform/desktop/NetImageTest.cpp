/*
 * Shows rich text with two network images from a local server, one of which is refused, and checks
 * the switch from placeholder to picture. The text's size serves as the sign of what is shown,
 * since the placeholder and the served picture differ in size.
 */
#include "LoopbackTest.h"
#include "engine/base/Files.h"
#include "varnCore/component/ui/text/UIRichTextSimple.h"

namespace engine {
namespace {

using NetImages = LoopbackTest;

TEST_F(NetImages, ComeFromARealServerAndAreAskedForOnce) {
    writeImage("served.png", 90, 50);
    writeImage("waiting.png", 10, 10);
    std::atomic<int> requests = 0;
    // The picture is read once and copied into the handler, which runs on the server's threads.
    server->Get("/(.*)", [&, png = *files().readText("served.png")](const httplib::Request& in,
                                                                    httplib::Response& out) {
        ++requests;
        // Both replies carry the same valid picture, so the status alone decides whether it may be
        // used.
        out.status = in.path == "/there.png" ? 200 : 404;
        out.set_content(png, "image/png");
    });
    const std::string tag = "<netImage default='waiting.png' url='" + serve();

    const auto* text = add<varnCore::UIRichTextSimple>(tag + "/gone.png'/>" + tag + "/there.png'/>",
                                                       Rect{0, -400, 400, 100}, false, 0.0F);
    // Two placeholders of 10 x 10 side by side.
    EXPECT_EQ(text->getRealSize(), (Size{20, 10}));

    ASSERT_TRUE(stepUntil([text] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // One placeholder stays and one picture arrives: 10 + 90 wide, and as high as the taller,
        // 50.
        return text->getRealSize() == Size{100, 50};
    }));
    step();
    EXPECT_EQ(platform.graphics.getQuads().size(), 2);
    EXPECT_EQ(platform.graphics.getQuadsOf("waiting.png").size(), 1);
    // One request for each address, so the refused one was not asked for again.
    EXPECT_EQ(requests, 2);
    EXPECT_THAT(logLines(), testing::ElementsAre(testing::StartsWith("Error buffer: ")));
}

} // namespace
} // namespace engine
