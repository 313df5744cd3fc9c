/*
 * Checks how the game talks to its host: which reward listeners a reported result reaches, how
 * often the host is asked for a value, and how its answers end up in the body of an event request.
 * The listener table and the endpoint are static members, so each test sets up what it relies on
 * before it calls.
 */
#include "game/host/DcUtil.h"
#include "game/host/HostBridge.h"
#include "game/host/VarnSDK.h"
#include "tests/support/EngineTest.h"

namespace varn {
namespace {

using namespace engine;
using namespace ::testing;

class HostLink : public support::EngineTest {
protected:
    std::string bodyOfAnEvent() {
        DcUtil::dotUrl = "http://localhost/api/Dot/";
        DcUtil::onEvent("e");
        return platform.http.getRequests().back().body;
    }
};

TEST_F(HostLink, RewardListenersHearOnlyOfSuccessAndAreRemovedEitherWay) {
    std::vector<int> granted;
    for (const int id : {5, 7, 9}) {
        VarnSDK::rewardListeners_[id] = [&granted, id] { granted.push_back(id); };
    }
    // Listener 7 is dropped by its failure, so the later success for 7 finds nobody. No listener
    // runs inside these calls; they wait for the next step.
    VarnSDK::rr(true, 5);
    VarnSDK::rr(false, 7);
    VarnSDK::rr(true, 7);
    EXPECT_THAT(granted, IsEmpty());
    step();
    EXPECT_THAT(granted, ElementsAre(5));
    EXPECT_THAT(VarnSDK::rewardListeners_, ElementsAre(Pair(9, _)));
}

TEST_F(HostLink, AHostWithoutMethodsAnswersNoAndIsAskedForItsNotchOnce) {
    EXPECT_FALSE(HostBridge::hasRewardAd());
    EXPECT_FALSE(HostBridge::hasNotch());
    platform.host.setAnswer("hasNotch", true);
    // The first answer is kept, so the host's change to true goes unseen.
    EXPECT_FALSE(HostBridge::hasNotch());
    EXPECT_EQ(bodyOfAnEvent(), "&appid={}&uid={}&event1=&event2=&event3=e&version={}");
}

TEST_F(HostLink, IdentityIsAskedForUntilTheHostHasIt) {
    platform.host.setAnswer("getConfig", {});
    EXPECT_EQ(bodyOfAnEvent(), "&appid=&uid=&event1=&event2=&event3=e&version=");
    platform.host.setAnswer("getConfig", "x");
    // This body is not looked at: the event is sent so that the game asks for the host's values
    // and keeps "x", which "y" then can't replace.
    bodyOfAnEvent();
    platform.host.setAnswer("getConfig", "y");
    EXPECT_EQ(bodyOfAnEvent(), "&appid=x&uid=x&event1=&event2=&event3=e&version=x");
}

TEST_F(HostLink, HostValuesOfAnyLengthCannotAlterTheFields) {
    // These characters must arrive unescaped, and the length must not cut the value off.
    const std::string plain = " {é}/?" + std::string(1000, 'x');
    platform.host.setAnswer("getConfig", "a&b=c+d%\n\x7F" + std::string(1, '\0') + plain);
    EXPECT_THAT(bodyOfAnEvent(), StartsWith("&appid=a%26b%3Dc%2Bd%25%0A%7F%00" + plain + "&uid="));
}

TEST_F(HostLink, NothingIsSentWithoutAnEndpoint) {
    // Called directly, because bodyOfAnEvent() would set the endpoint.
    DcUtil::onEvent("e");
    DcUtil::startLevel(1);
    step();
    EXPECT_THAT(platform.http.getRequests(), IsEmpty());
    EXPECT_THAT(logLines(), IsEmpty());
}

} // namespace
} // namespace varn
