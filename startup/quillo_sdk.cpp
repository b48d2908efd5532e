/*
 * Connects the game to the account service and the play-time kit. InitSDK sets up both with one
 * client id; QuilloLogin then runs the login and either hands over to the caller's callback or
 * fetches the profile and starts the play-time check itself. Continuations hold self_ weakly and
 * test it before they go on, so a reply that arrives after the bridge is destroyed does nothing.
 */
#include "startup/quillo_sdk.hpp"

#include <utility>

#include "platform/engine/log.hpp"
#include "platform/sdk/account/account_sdk.hpp"
#include "platform/sdk/playtime/play_time_config.hpp"
#include "platform/sdk/playtime/play_time_kit.hpp"
#include "startup/sdk_define.hpp"

// The bridge holds the only lasting strong reference to this pointer, so destroying the bridge
// expires the weak ones. A copied bridge would share a pointer to the original, which is why
// copying is deleted.
QuilloSDK::QuilloSDK() : self_(std::make_shared<QuilloSDK*>(this)) {}

QuilloSDK::~QuilloSDK() = default;

void QuilloSDK::InitSDK() {
    const std::string& clientId = SDKDefine::Quillo_Client_Id();
    platform::AccountSdk::InitLogin(clientId);
    platform::PlayTimeConfig config;
    config.gameId = clientId;
    config.showSwitchAccount = false;
    config.useAgeRange = true;
    platform::PlayTimeKit::Init(config);
    // Hands over the handler as it is at this moment, so AntiAddictionCallback has to be assigned
    // before InitSDK runs.
    platform::PlayTimeKit::SetResultHandler(AntiAddictionCallback);
}

void QuilloSDK::QuilloLogin(platform::Function<void()> callback,
                            platform::Function<void(int code)> failed) {
    const std::weak_ptr<QuilloSDK*> bridge = self_;
    platform::AccountSdk::Login(
        [bridge, callback = std::move(callback),
         failed = std::move(failed)](const platform::AccountResult<platform::AccessToken>& result) {
            // Comes before both outcomes, so neither callback nor failed runs once the bridge is
            // gone.
            if (bridge.expired()) return;
            if (!result.ok()) {
                const platform::AccountFailure& failure = *result.failure;
                // Only the account service's own errors are worth a line; other failures
                // (a login already showing) are dropped.
                if (failure.IsAccountError()) {
                    platform::Log("encounter exception: " + std::to_string(failure.code) +
                                  " message: " + failure.message);
                    if (failure.code == platform::AccountFailure::CodeCancelled)
                        platform::Log("取消登录");
                    if (failed) failed(failure.code);
                }
                return;
            }
            // The play-time check is started once per login: by the caller's routine when it
            // gave one, else here.
            if (callback) {
                callback();
                return;
            }
            // Reached only without a callback. The kit needs the player's unionId, which the login
            // result is not used for, so the profile is fetched first.
            platform::AccountSdk::FetchCurrentProfile(
                [bridge](const platform::AccountResult<platform::AccountProfile>& profile) {
                    const std::shared_ptr<QuilloSDK*> self = bridge.lock();
                    if (!self) return;
                    if (!profile.ok()) {
                        platform::Log(profile.failure->Description());
                        return;
                    }
                    // A result that is ok may still carry no profile, so the value is tested
                    // before unionId is read.
                    if (!profile.value) {
                        platform::Log("No player profile after the login");
                        return;
                    }
                    (*self)->StartAntiAddiction(profile.value->unionId);
                });
        });
}

void QuilloSDK::StartAntiAddiction(const std::string& userIdentifier) {
    // Cleared before the kit starts, so a pass from an earlier check does not count for this
    // player.
    hasCheckedAntiAddiction = false;
    platform::PlayTimeKit::StartupWithStoreAccount(userIdentifier);
}

void QuilloSDK::Logout() {
    platform::AccountSdk::Logout();
}
