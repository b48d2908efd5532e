/*
 * Tests QuilloSDK, which joins the account login to the play-time kit, against the demo account
 * services. The tests cover its initialisation, a login that succeeds or is cancelled, a check
 * that is started again, and a bridge destroyed while a login is pending. Result codes arrive
 * through a callback that collects them, and RunFor has to advance time before they do.
 */
#include "startup/quillo_sdk.hpp"

#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/account/account_sdk.hpp"
#include "platform/sdk/account/demo_account.hpp"
#include "platform/sdk/playtime/play_time_kit.hpp"
#include "startup/sdk_define.hpp"
#include "tests/support/world_fixture.hpp"

using platform::AccountSdk;
using platform::DemoAccountConfig;
using platform::DemoAccountSettings;
using platform::PlayTimeKit;

namespace {

class QuilloSDKTest : public WorldFixture {
  protected:
    QuilloSDKTest() {
        // Reset comes before the choice of Adult, because resetting afterwards would undo it.
        platform::ResetDemoAccount();
        DemoAccountSettings().verification = DemoAccountConfig::Verification::Adult;
        // Codes are collected in a list rather than kept as the latest value, so a result
        // delivered twice fails the comparisons.
        bridge->AntiAddictionCallback = [this](int code, const std::string&) {
            codes.push_back(code);
        };
        bridge->InitSDK();
    }
    // Held by pointer so that a test can destroy the bridge early.
    std::unique_ptr<QuilloSDK> bridge = std::make_unique<QuilloSDK>();
    std::vector<int> codes;
};

TEST_F(QuilloSDKTest, InitialisesTheLoginModuleAndTheKitWithTheClientId) {
    EXPECT_TRUE(AccountSdk::IsInitialised());
    EXPECT_EQ(AccountSdk::ClientId(), SDKDefine::Quillo_Client_Id());
    EXPECT_EQ(PlayTimeKit::Config().gameId, SDKDefine::Quillo_Client_Id());
    EXPECT_FALSE(PlayTimeKit::Config().showSwitchAccount);
    EXPECT_TRUE(PlayTimeKit::Config().useAgeRange);
}

TEST_F(QuilloSDKTest, ASuccessfulLoginStartsTheKitOnceWithOrWithoutACallback) {
    for (bool withCallback : {true, false}) {
        SCOPED_TRACE(withCallback ? "with a callback" : "without");
        // The first pass ends with a logout, so the bridge is set up again here. Both passes
        // expect a StartCount of 1, which means the count has to begin afresh between them.
        bridge->InitSDK();
        codes.clear();
        int calls = 0;
        DemoAccountSettings().signIn = DemoAccountConfig::SignIn::Accept;
        // The callback stands in for the scene loader's check routine.
        bridge->QuilloLogin(withCallback ? std::function<void()>([&] {
            ++calls;
            EXPECT_EQ(PlayTimeKit::StartCount(), 0)
                << "the bridge started the kit before the callback";
            bridge->StartAntiAddiction(AccountSdk::StoredProfile()->unionId);
        })
                                         : std::function<void()>());
        RunFor(3);
        EXPECT_EQ(calls, withCallback ? 1 : 0);
        EXPECT_EQ(PlayTimeKit::StartCount(), 1);
        EXPECT_EQ(codes, std::vector<int>{500});
        AccountSdk::Logout();
    }
}

TEST_F(QuilloSDKTest, ACancelledLoginLogsAndDoesNotCallBack) {
    DemoAccountSettings().signIn = DemoAccountConfig::SignIn::Cancel;
    bool called = false;
    std::vector<int> failures;
    bridge->QuilloLogin([&] { called = true; }, [&](int code) { failures.push_back(code); });
    RunFor(2);
    EXPECT_FALSE(called);
    // The caller hears of the cancel once, with its code.
    EXPECT_EQ(failures, std::vector<int>{80002});
    // Compares the whole log, so an additional line fails the test as well.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                               "encounter exception: 80002 message: the player cancelled the login",
                               "取消登录"}));
    EXPECT_EQ(PlayTimeKit::StartCount(), 0);
}

TEST_F(QuilloSDKTest, StartingTheCheckAgainClearsThePassedFlag) {
    const std::string unionId = AccountSdk::SignInDemoPlayer().unionId;
    bridge->hasCheckedAntiAddiction = true;
    bridge->StartAntiAddiction(unionId);
    // Checked before time advances: the flag has to drop when the check starts, not when its
    // result arrives.
    EXPECT_FALSE(bridge->hasCheckedAntiAddiction);
    RunFor(2);
    EXPECT_EQ(codes, std::vector<int>{500});
}

TEST_F(QuilloSDKTest, RoutinesOutlivingTheBridgeEndQuietly) {
    DemoAccountSettings().signIn = DemoAccountConfig::SignIn::Accept;
    // Without a callback a successful login would make the bridge start the kit itself, so a count
    // of 0 shows that this step was dropped with the bridge. The sign-in still completes and
    // stores its profile.
    bridge->QuilloLogin(nullptr);
    bridge.reset();
    RunFor(3);
    EXPECT_EQ(PlayTimeKit::StartCount(), 0);
    EXPECT_TRUE(AccountSdk::StoredProfile().has_value());
}

}  // namespace
