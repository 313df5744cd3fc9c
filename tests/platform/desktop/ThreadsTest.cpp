/*
 * Bombards the game with host callbacks from several threads while HTTP requests run, and checks
 * that everything is delivered on the main thread. The host threads call the static VarnSDK entry
 * points, and the main loop fills the slots and steps the engine, which delivers the calls.
 * Counters such as `heard` need no lock because the handlers run on the main thread alone.
 */
#include "LoopbackTest.h"
#include "engine/base/Log.h"
#include "engine/services/HttpClient.h"
#include "game/host/DcUtil.h"
#include "game/host/VarnSDK.h"

#include <thread>

namespace varn {
namespace {

using namespace engine;

using Threads = LoopbackTest;

constexpr int kHostThreads = 4;
constexpr int kRounds = 500;
// The nine VarnSDK calls of a round. reportMissing() is not counted, as it reaches no slot.
constexpr int kCallbacksPerRound = 9;

void callBackLikeAHost(int thread) {
    for (int round = 0; round < kRounds; ++round) {
        // Such a text lives on the heap, so sharing its memory between threads by mistake would be
        // noticed.
        const std::string text = "a text too long to be kept inside its string, " + std::to_string(round);
        VarnSDK::rr(true, thread);
        VarnSDK::sns(thread, true, round);
        VarnSDK::lb(true, true, text, text);
        VarnSDK::sr(thread, true, text);
        VarnSDK::url(thread, true, text);
        VarnSDK::aws(thread, text);
        VarnSDK::awc(thread, text);
        VarnSDK::awd(thread, text);
        VarnSDK::lar(text, true);
        reportMissing("round", std::to_string(round));
        std::this_thread::yield();
    }
}

// Most of what this looks for shows only under ThreadSanitizer.
TEST_F(Threads, HostCallbacksAndRepliesAllArriveOnTheMainThread) {
    server->Post(".*", [](const httplib::Request& in, httplib::Response& out) { out.body = in.body; });
    const std::string site = serve() + "/";
    DcUtil::dotUrl = site;

    int heard = 0;
    std::vector<int> nextRounds(kHostThreads);
    const auto hear = [&, mainThread = std::this_thread::get_id()](auto...) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        ++heard;
    };
    const auto fillSlots = [&] {
        VarnSDK::rewardAdCallback_ = hear;
        VarnSDK::leaderBoardCallback_ = hear;
        VarnSDK::serverCallback_ = VarnSDK::cacheCallback_ = hear;
        VarnSDK::adshowdCallback_ = VarnSDK::adclickedCallback_ = VarnSDK::adclosedCallback_ = hear;
        VarnSDK::adloadCallback_ = hear;
        VarnSDK::snsCallback_ = [&](int thread, bool /*ok*/, int round) {
            // Calls from one thread must arrive in the order they were made, while threads may mix
            // freely, so each thread has its own counter.
            EXPECT_EQ(round, nextRounds[thread]++);
            hear();
        };
        VarnSDK::rewardListeners_[0] = [] {};
    };
    int replies = 0;
    // Each reply sends the next request, so one of these is always under way. The body is the
    // current count, which the server echoes and the handler compares before raising it.
    const std::function<void()> keepAsking = [&] {
        DcUtil::startLevel(replies);
        http().send({HttpMethod::Post, site, std::to_string(replies)}, [&](const HttpResponse& reply) {
            EXPECT_EQ(std::string(reply.body.begin(), reply.body.end()), std::to_string(replies++));
            keepAsking();
        });
    };

    keepAsking();
    std::vector<std::jthread> hosts;
    for (int thread = 0; thread < kHostThreads; ++thread) {
        hosts.emplace_back(callBackLikeAHost, thread);
    }
    // 4 threads * 500 rounds * 9 calls = 18,000.
    constexpr int kCallbacks = kHostThreads * kRounds * kCallbacksPerRound;
    while (heard < kCallbacks || replies < 10) {
        fillSlots();
        step();
        std::this_thread::yield();
    }
    // Clearing joins the threads. The step after it would deliver any surplus callback, which the
    // exact count then reveals.
    hosts.clear();
    step();
    EXPECT_EQ(heard, kCallbacks);

    // With a request still under way.
    restart();
}

} // namespace
} // namespace varn
