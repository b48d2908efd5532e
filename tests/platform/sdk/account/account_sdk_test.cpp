/*
 * Drives sign-in from the game's call to the stored session: Login() shows a dialog, a simulated
 * tap answers it, and the result reaches a callback in a later frame. The tests therefore step the
 * world before they look for the dialog, and run it for half a second before they read a result.
 * The session is kept in the preferences under one key, so reloads, damaged text and older formats
 * are tested by reading or writing that key. The last tests cover hiding the token and keeping
 * touches apart from the game's own buttons.
 */
#include "platform/sdk/account/account_sdk.hpp"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/world.hpp"
#include "platform/i18n/device_language.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/sdk/account/demo_account.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_factory.hpp"
#include "tests/platform/sdk/account/demo_screen_taps.hpp"
#include "tests/support/world_fixture.hpp"

using platform::AccessToken;
using platform::AccountFailure;
using platform::AccountProfile;
using platform::AccountResult;
using platform::AccountSdk;
using platform::GameObject;

namespace {

// Has the form InitLogin accepts, 18 lowercase letters and digits; another form makes Login()
// fail.
constexpr const char* ClientId = "abcdefghij01234567";

class AccountSdkTest : public WorldFixture {
  protected:
    // Runs after the base fixture is built. The reset drops demo settings left by an earlier test,
    // which could otherwise script a different outcome for the sign-in.
    AccountSdkTest() {
        platform::ResetDemoAccount();
        AccountSdk::InitLogin(ClientId);
    }
    void Login() {
        // The callback captures this, so the fixture must still exist when the result arrives.
        AccountSdk::Login([this](const AccountResult<AccessToken>& result) { login = result; });
    }
    // Empty until the callback has run, which lets a test tell "not delivered yet" from both
    // success and failure.
    std::optional<AccountResult<AccessToken>> login;
};

TEST_F(AccountSdkTest, SignInStoresASessionThatSurvivesAReload) {
    Login();
    Step();
    ASSERT_NE(world->Find("DemoSignInDialog"), nullptr);
    ASSERT_TRUE(demo_taps::Tap(*world, "DemoSignInButton"));
    EXPECT_EQ(world->Find("DemoSignInDialog"), nullptr);
    // The tap has already run two frames and closed the dialog, yet the callback must still be
    // waiting, so game code is not re-entered from inside the tap.
    EXPECT_FALSE(login) << "delivered inside the tap";
    RunFor(0.5);
    ASSERT_TRUE(login && login->ok() && login->value);
    // Copied now, to be compared with what the new world reads back from storage.
    const AccessToken token = *login->value;

    // A new run of the game on the same storage.
    world.reset();
    // The old world was reset first on purpose: assigning directly would build the new one while
    // the old one still existed.
    world = std::make_unique<platform::World>(&backend);
    AccountSdk::InitLogin(ClientId);
    std::optional<AccountResult<AccessToken>> stored;
    std::optional<AccountResult<AccountProfile>> profile;
    AccountSdk::GetCurrentAccessToken([&](const auto& result) { stored = result; });
    AccountSdk::FetchCurrentProfile([&](const auto& result) { profile = result; });
    EXPECT_FALSE(stored || profile) << "delivered inside the call";
    RunFor(0.5);
    // Three things are checked in turn: the result was delivered, it is no failure, and it carries
    // a token.
    ASSERT_TRUE(stored && stored->ok() && stored->value);
    EXPECT_EQ(stored->value->kid, token.kid);
    EXPECT_EQ(stored->value->macKey, token.macKey);
    ASSERT_TRUE(profile && profile->ok() && profile->value);
    EXPECT_FALSE(profile->value->unionId.empty());
    // Its own keys only, and never the token in the log.
    for (const auto& [key, value] : platform::Preferences().Snapshot())
        EXPECT_TRUE(std::string_view(key).starts_with(AccountSdk::StoragePrefix)) << key;
    EXPECT_FALSE(log.Contains(token.kid));
    EXPECT_FALSE(log.Contains(token.macKey));

    AccountSdk::Logout();
    // Without this, the result from before the logout could pass for the new one.
    stored.reset();
    AccountSdk::GetCurrentAccessToken([&](const auto& result) { stored = result; });
    RunFor(0.5);
    ASSERT_TRUE(stored && stored->ok());
    // Being signed out is an answer and not a failure, so ok() holds while the value is empty.
    EXPECT_FALSE(stored->value);
}

TEST_F(AccountSdkTest, CancelFailsWithTheCancelledAccountError) {
    Login();
    Step();
    ASSERT_TRUE(demo_taps::Tap(*world, "DemoSignInCancel"));
    RunFor(0.5);
    ASSERT_TRUE(login && login->failure);
    EXPECT_TRUE(login->failure->IsAccountError());
    EXPECT_EQ(login->failure->code, AccountFailure::CodeCancelled);
    // A cancelled sign-in must leave no session behind.
    EXPECT_FALSE(platform::Preferences().HasKey(AccountSdk::SessionKey));
}

TEST_F(AccountSdkTest, MisuseFailsWithoutAnAccountError) {
    struct Case {
        const char* what;
        std::function<void()> before;
    };
    for (const Case& c :
         {Case{"a second login while the dialog shows", [this] { Login(); }},
          Case{"a client id of the wrong form", [] { AccountSdk::InitLogin("Not-An-Id"); }}}) {
        SCOPED_TRACE(c.what);
        // Each case starts from a valid id, so the only fault is the one its before step brings
        // in.
        AccountSdk::InitLogin(ClientId);
        c.before();
        std::optional<AccountResult<AccessToken>> second;
        AccountSdk::Login([&](const auto& result) { second = result; });
        RunFor(0.5);
        ASSERT_TRUE(second && second->failure);
        // This flag separates wrong use by the game from errors of the account service, such as
        // the cancellation in the test above.
        EXPECT_FALSE(second->failure->IsAccountError());
        // The first case leaves its dialog open. Unless it is removed, the next Login() could fail
        // because of that dialog instead of the wrong client id.
        if (GameObject* dialog = world->Find("DemoSignInDialog")) world->Destroy(dialog);
        Step();
    }
    EXPECT_TRUE(log.Contains("[Account] the client id is not 18 lowercase letters and digits"));
}

TEST_F(AccountSdkTest, ADamagedSessionReadsAsSignedOut) {
    // The JSON breaks off before its closing brace. The reader must log this and report no
    // session, not pass on a failure.
    platform::Preferences().SetString(AccountSdk::SessionKey, "{\"kid\": 3");
    std::optional<AccountResult<AccessToken>> stored;
    AccountSdk::GetCurrentAccessToken([&](const auto& result) { stored = result; });
    RunFor(0.5);
    ASSERT_TRUE(stored && stored->ok());
    EXPECT_FALSE(stored->value);
    EXPECT_TRUE(log.Contains("[Account] the stored session is damaged"));
}

// A session stored by earlier versions of the game (the same compact JSON, keys in order)
// still signs the player in, and what is stored now reads the same to any JSON reader.
TEST_F(AccountSdkTest, SessionsStoredByEarlierVersionsStillSignIn) {
    platform::Preferences().SetString(
        AccountSdk::SessionKey,
        R"({"avatar":"emoji:🐯","kid":"kid-0123456789abcdef","macKey":"0123456789abcdef0123)"
        R"(456789abcdef01234567","name":"演示玩家 4821","openId":"open-0123456789abcdef0123",)"
        R"("unionId":"union-0123456789abcdef0123"})");
    const std::optional<AccountProfile> profile = AccountSdk::StoredProfile();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->name, "演示玩家 4821");
    EXPECT_EQ(profile->avatar, "emoji:🐯");
    EXPECT_EQ(profile->openId, "open-0123456789abcdef0123");
    EXPECT_EQ(profile->unionId, "union-0123456789abcdef0123");
    std::optional<AccountResult<AccessToken>> stored;
    AccountSdk::GetCurrentAccessToken([&](const auto& result) { stored = result; });
    RunFor(0.5);
    ASSERT_TRUE(stored && stored->ok() && stored->value);
    EXPECT_FALSE(log.Contains("damaged"));

    const AccountProfile signedIn = AccountSdk::SignInDemoPlayer();
    const std::string text = platform::Preferences().GetString(AccountSdk::SessionKey);
    // With exceptions turned off, bad text gives a discarded value instead of a throw, so the
    // assertion below fails and prints the text.
    const nlohmann::json read = nlohmann::json::parse(text, nullptr, false);
    ASSERT_TRUE(read.is_object()) << text;
    // nlohmann::json sorts object keys and dump() adds no spaces, so equality proves that the
    // stored text is compact with its keys in order.
    EXPECT_EQ(read.dump(), text);
    EXPECT_EQ(read.at("name"), signedIn.name);
    EXPECT_EQ(read.at("unionId"), signedIn.unionId);
}

// The demo player is named in the language the game shows.
TEST_F(AccountSdkTest, TheDemoPlayerIsNamedInTheDevicesLanguage) {
    const struct {
        const char* device;
        const char* prefix;
    } cases[] = {{"zh-CN", "演示玩家 "}, {"en-US", "Demo player "}, {"", "Demo player "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        platform::SetDeviceLanguage(c.device);
        const AccountProfile profile = AccountSdk::SignInDemoPlayer();
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        EXPECT_EQ(profile.name.rfind(c.prefix, 0), 0u) << profile.name;
        // Sizes are in bytes: "Demo player " has 12, so the full name has 16. The four that follow
        // the prefix are the player's number.
        EXPECT_EQ(profile.name.size(), std::string(c.prefix).size() + 4) << profile.name;
        // The next case then starts with no stored player named in the previous language.
        AccountSdk::Logout();
    }
    // The device language is set outside the fixture and would carry over into later tests.
    platform::SetDeviceLanguage("");
}

// What may be shown outside the service (the page's automation interface) never holds the
// token: a real session keeps its profile and loses kid and macKey; damaged text goes whole.
TEST_F(AccountSdkTest, MaskedSessionsShowNoSecret) {
    const AccountProfile profile = AccountSdk::SignInDemoPlayer();
    const std::string session = platform::Preferences().GetString(AccountSdk::SessionKey);
    const nlohmann::json real = nlohmann::json::parse(session);
    const std::string masked = AccountSdk::MaskSecrets(session);
    const nlohmann::json shown = nlohmann::json::parse(masked);
    EXPECT_EQ(shown.at("kid"), AccountSdk::MaskedSecret);
    EXPECT_EQ(shown.at("macKey"), AccountSdk::MaskedSecret);
    EXPECT_EQ(shown.at("unionId"), profile.unionId);
    EXPECT_EQ(shown.at("name"), profile.name);
    for (const char* secret : {"kid", "macKey"}) {
        // The whole text is searched for the real values, so a copy under some other key would be
        // caught too.
        EXPECT_EQ(masked.find(real.at(secret).get<std::string>()), std::string::npos) << secret;
    }

    struct Case {
        const char* stored;
        const char* shown;
    };
    // Text that is not a JSON object is replaced whole, even a valid array, because its secrets
    // cannot be found by key. In an object a nested macKey value goes as one piece and the other
    // fields stay. The j delimiter is needed because the expected text itself contains the
    // characters that end a plain raw string.
    const Case cases[] = {
        {R"({"kid": 3)", "(secret)"},
        {R"(["kid", "k-1", "macKey", "m-1"])", "(secret)"},
        {R"("macKey m-1")", "(secret)"},
        {R"({"macKey": {"nested": "m-1"}, "name": "x"})", R"j({"macKey":"(secret)","name":"x"})j"},
        {R"({"name": "x"})", R"({"name":"x"})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AccountSdk::MaskSecrets(c.stored), c.shown) << c.stored;
    }
}

TEST_F(AccountSdkTest, TheDialogKeepsFingersFromTheGameUiBelow) {
    // A game button right where the dialog's sign-in button is drawn.
    Login();
    Step();
    GameObject* signIn = world->Find("DemoSignInButton");
    ASSERT_NE(signIn, nullptr);
    // Taken before the game button exists, so both buttons share the same centre and one tap could
    // reach either.
    const platform::Vec2 spot = demo_taps::BoundsOf(*signIn)->Center();
    platform::Button* under = platform::ui::CreateButton(*world, nullptr, "GameButton", "Play");
    under->GetComponent<platform::RectTransform>()->Place({0, 0}, spot, {300, 120});
    int gameClicks = 0;
    under->onClick.AddListener([&] { ++gameClicks; });
    // Runs a frame with the new button in place before the tap arrives.
    Step();
    ASSERT_TRUE(demo_taps::Tap(*world, "DemoSignInButton"));
    RunFor(0.5);
    // The one tap must go to the dialog alone: no click for the game, while the login below
    // succeeds.
    EXPECT_EQ(gameClicks, 0);
    ASSERT_TRUE(login && login->ok());
}

TEST_F(AccountSdkTest, AFingerThatSlidesOntoAButtonDoesNotTapIt) {
    Login();
    Step();
    const platform::Rect bounds = *demo_taps::BoundsOf(*world->Find("DemoSignInButton"));
    // Goes down 40 units off the bounds' corner and comes up on the centre. The second touch uses
    // another finger number, so the two gestures stay separate.
    demo_taps::Press(*world, 3, platform::PointerPhase::Down, {bounds.x - 40, bounds.y - 40});
    demo_taps::Press(*world, 3, platform::PointerPhase::Up, bounds.Center());
    // And one that goes down on it but is cancelled.
    demo_taps::Press(*world, 4, platform::PointerPhase::Down, bounds.Center());
    demo_taps::Press(*world, 4, platform::PointerPhase::Cancel, bounds.Center());
    RunFor(0.5);
    // A tap needs both its down and its up on the button, so neither touch may sign in or close
    // the dialog.
    EXPECT_FALSE(login);
    EXPECT_NE(world->Find("DemoSignInDialog"), nullptr);
}

}  // namespace
