#include "platform/desktop/services/DesktopHost.h"

#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;
using DesktopHosting = support::EngineTest;

TEST_F(DesktopHosting, ARewardedVideoIsReadyAndIsGrantedOnceAMomentLater) {
    std::vector<std::pair<bool, int>> rewards;
    DesktopHost desktop([&](bool ok, int id) { rewards.emplace_back(ok, id); });
    EXPECT_TRUE(desktop.ask({"hasRewardAd", "()Z"}));

    desktop.call({"showRewardAd", "(I)V", {2}});
    step();
    EXPECT_THAT(rewards, ElementsAre());
    stepSeconds(2);
    EXPECT_THAT(rewards, ElementsAre(Pair(true, 2)));
}

TEST_F(DesktopHosting, MethodsAreFoundByNameAndSignature) {
    DesktopHost desktop({});
    EXPECT_EQ(desktop.call({"getConfig", "(I)Ljava/lang/String;", {1}}), HostValue("brimbalu"));
    EXPECT_EQ(desktop.call({"hasNotch", "()Z"}), HostValue(false));
    // The name exists but with another signature, so the answer is empty and the quit request must
    // not have been noted.
    EXPECT_FALSE(desktop.call({"onQuit", "(I)V", {1}}));
    EXPECT_FALSE(desktop.wantsToQuit());
}

} // namespace
} // namespace engine
