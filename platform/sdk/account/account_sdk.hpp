#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/function.hpp"
#include "platform/sdk/account/access_token.hpp"
#include "platform/sdk/account/account_profile.hpp"
#include "platform/sdk/account/account_result.hpp"

namespace platform {

// The game store's account service, as a demo that behaves like the real one: a sign-in
// dialog of its own, a signed-in session (token and profile) kept in its own storage, so that
// it survives a reload, and logout. Its behaviour is scripted through DemoAccountSettings().
//
// Every asynchronous operation returns at once; its callback runs later on the main thread,
// from a later frame (ServiceCallbackQueue), never from inside the call. A callback whose
// world has ended is dropped. Nothing it logs contains the token.
//
// Storage: the preference store, under keys starting with StoragePrefix, apart from the
// game's own keys. Process-wide; main thread only.
class AccountSdk {
  public:
    using TokenCallback = platform::Function<void(const AccountResult<AccessToken>&)>;
    using ProfileCallback = platform::Function<void(const AccountResult<AccountProfile>&)>;

    static constexpr std::string_view StoragePrefix = "sdk.account.";
    static constexpr std::string_view SessionKey = "sdk.account.session";

    // Readies the login module for the game `clientId` (18 lowercase letters and digits);
    // returns at once. An identifier of another form is logged as an error and leaves the
    // module uninitialised, so that every later operation fails.
    static void InitLogin(std::string_view clientId);
    static bool IsInitialised();
    static const std::string& ClientId();

    // Shows the store's sign-in dialog ("DemoSignInDialog", buttons "DemoSignInButton" and
    // "DemoSignInCancel"). Signing in stores a new session and gives its token; cancelling
    // fails with the account error AccountFailure::CodeCancelled (80002). Fails (not an
    // account error) when the module is not initialised or a login is already showing.
    static void Login(TokenCallback done);

    // The stored token: a success with the token, or with none when nobody is signed in.
    static void GetCurrentAccessToken(TokenCallback done);

    // The signed-in player's profile: a success with the profile, or with none when nobody is
    // signed in; an account error when the service cannot be reached.
    static void FetchCurrentProfile(ProfileCallback done);

    // Signs the player out: the stored session is forgotten. Returns at once.
    static void Logout();

    // True while the sign-in dialog is on screen.
    static bool IsLoginShowing();

    // Signs a new demo player in at once, as an earlier run would have left them (tests, and
    // the "returning" address word). Returns the stored profile.
    static AccountProfile SignInDemoPlayer();
    // The stored session's profile, read directly (tests, tools), or nullopt.
    static std::optional<AccountProfile> StoredProfile();

    // `storedSession` (the text kept under SessionKey) as it may be shown outside the service,
    // for example to the page's automation interface: the token's fields ("kid", "macKey")
    // replaced by MaskedSecret, the profile as it is. A text that is not a JSON object of one
    // level (as the service stores it) cannot be told apart, so all of it is replaced.
    static std::string MaskSecrets(std::string_view storedSession);
    static constexpr std::string_view MaskedSecret = "(secret)";
};

}  // namespace platform
