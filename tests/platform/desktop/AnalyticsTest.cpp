/*
 * Sends the game's analytics through real HTTP to a local server and checks both what arrives and
 * that a silent server does not stall the game. DcUtil::dotUrl is shared static state, so each
 * test points it at its own server before the first event. The server's handlers run on other
 * threads, and promises carry the news back to the test.
 */
#include "LoopbackTest.h"
#include "game/host/DcUtil.h"

namespace varn {
namespace {

using Analytics = engine::LoopbackTest;

TEST_F(Analytics, TheFourRequestsReachTheEndpoint) {
    std::vector<std::string> requests;
    std::promise<void> allArrived;
    server->Post(".*", [&](const httplib::Request& request, httplib::Response&) {
        requests.push_back(request.path + " " + request.body);
        if (requests.size() == 4) {
            // A promise can be set once, so this fires exactly at the fourth request, and the
            // vector is read after that.
            allArrived.set_value();
        }
    });
    DcUtil::dotUrl = serve() + "/api/Dot/";
    // The stub turns the number asked for into the value, so "key11" in a request proves that
    // entry 11 was used for that field.
    platform.host.setMethod("getConfig", [](const engine::HostCall& call) {
        return "key" + std::to_string(std::get<int>(call.arguments.at(0)));
    });

    DcUtil::onEvent("enterSmallGame");
    DcUtil::startLevel(12);
    DcUtil::finishLevel(13);
    DcUtil::failLevel(14);
    allArrived.get_future().wait();

    const std::string who = " &appid=key1&uid=key11";
    EXPECT_THAT(requests,
                ::testing::ElementsAre(
                    "/api/Dot/OnEventVer" + who + "&event1=&event2=&event3=enterSmallGame&version=key9",
                    "/api/Dot/StartLevelVer" + who + "&level_id=12&level_name=&version=key9",
                    "/api/Dot/LevelSuccessVer" + who + "&level_id=13&level_name=&version=key9",
                    "/api/Dot/LevelFailedVer" + who + "&level_id=14&level_name=&version=key9"));
}

TEST_F(Analytics, AServerThatNeverAnswersHoldsUpNoFrame) {
    const auto reached = std::make_shared<std::promise<void>>();
    std::promise<void> testEnded;
    // The handler outlives the test body because the server is a fixture member, hence the shared
    // `reached`. Destroying testEnded at the end of the body makes the future ready, which frees
    // the handler before TearDown stops the server.
    server->Post("/StartLevelVer", [reached, ended = testEnded.get_future().share()](const auto&, auto&) {
        reached->set_value();
        ended.wait();
    });
    DcUtil::dotUrl = serve() + "/";

    DcUtil::startLevel(1);
    // The first request is now stuck in the server, so the second is sent while one is already
    // hanging.
    reached->get_future().wait();
    const auto framesBefore = engine::director().getFrameCount();
    DcUtil::failLevel(1);
    step(60);
    EXPECT_EQ(engine::director().getFrameCount(), framesBefore + 60);
}

} // namespace
} // namespace varn
