/*
 * Takes the player from the splash scene to the start button. Awake schedules the login view and
 * creates the account bridge, whose stored-token check or a press on the login button leads to
 * StartAntiAddiction; the kit's result then comes back through AntiAddictionCallback, which
 * decides on button and note. Separately, Update holds the login view back while a splash ad is
 * underway and lets go of a finished background load. Continuations are wrapped in WhileAlive
 * where they use the loader, so late replies do not touch a destroyed one.
 */
#include "startup/scene_loader.hpp"

#include <optional>
#include <utility>

#include "ads/ads_manager.hpp"
#include "core/data.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/sdk/account/account_sdk.hpp"
#include "platform/sdk/playtime/play_time_code.hpp"
#include "platform/tween/invoke.hpp"
#include "platform/tween/tween_runner.hpp"
#include "platform/ui/canvas_group.hpp"

namespace {

// Real seconds from Awake until the splash ad is asked for.
constexpr float LoginViewDelaySeconds = 2.5f;
// Real time the login view takes to fade in.
constexpr float LoginViewFadeSeconds = 0.25f;

}  // namespace

void SceneLoader::Awake() {
    // Real time: the splash ad comes on time even while the game's time scale is 0. The call
    // belongs to this scene loader and is dropped if the scene is gone first.
    platform::Invoke(this, LoginViewDelaySeconds, &SceneLoader::ShowLoginViewAndSplash);
    if (AdsManager* ads = AdsManager::Instance()) ads->Init();
    // The login button is the starting state; InitQuillo comes after it, so the outcome of the
    // token check has the last word.
    ShowStartGameBtn(false);
    InitQuillo();
}

void SceneLoader::ShowLoginViewAndSplash() {
    AdsManager* ads = AdsManager::Instance();
    if (ads) ads->PlaySplashVideoAd();
    // Read after the ad was asked for, since that request is what may put a splash underway. With
    // no ads manager the login view shows at once.
    _holdingForSplash = ads && ads->IsSplashUnderway();
    if (!_holdingForSplash) ShowLoginView();
}

void SceneLoader::ShowLoginView() {
    platform::GameObject* view = loginView.get();
    if (!view) return;
    view->SetActive(true);
    auto* group = view->GetComponent<platform::CanvasGroup>();
    if (!group) group = view->AddComponent<platform::CanvasGroup>();
    // The tween's step holds a Ref and tests it, so a CanvasGroup destroyed during the fade is
    // skipped.
    platform::Ref<platform::CanvasGroup> faded = group;
    // Ends an earlier fade, so that two tweens never write the same alpha.
    _fadeIn.Kill();
    _fadeIn = world()
                  .Get<platform::TweenRunner>()
                  .FromTo<float>(
                      [faded](float alpha) {
                          if (faded) faded->alpha = alpha;
                      },
                      0.0f, 1.0f, LoginViewFadeSeconds)
                  .SetRealTime(true)
                  .SetTarget(platform::Ref<platform::Object>(this));
}

// An empty key leaves the old translation name in place and only deactivates the line.
void SceneLoader::ShowLoginNote(const std::string& key) {
    platform::LocalizedText* note = loginNote.get();
    if (!note) return;
    if (!key.empty()) note->SetTranslationName(key);
    note->gameObject().SetActive(!key.empty());
}

void SceneLoader::Update() {
    if (_sceneLoad && _sceneLoad->isDone()) _sceneLoad.reset();
    if (_holdingForSplash) {
        const AdsManager* ads = AdsManager::Existing();
        // A manager that no longer exists counts as a finished splash, otherwise the login view
        // would stay held back.
        if (!ads || !ads->IsSplashUnderway()) {
            // Cleared first, so the view is shown once and its fade is not restarted on every
            // frame.
            _holdingForSplash = false;
            ShowLoginView();
        }
    }
}

void SceneLoader::ShowStartGameBtn(bool isShow) {
    platform::GameObject* login = loginBtn.get();
    platform::GameObject* start = startBtn.get();
    // Both buttons are needed: switching just one could leave the player with two buttons or none.
    if (!login || !start) {
        platform::LogError("SceneLoader: the login or start button is not set in the scene");
        return;
    }
    login->SetActive(!isShow);
    start->SetActive(isShow);
    // Passing the check makes any earlier failure note out of date. Going back to the login button
    // leaves the note alone, so the caller can set the reason.
    if (isShow) ShowLoginNote("");
}

void SceneLoader::InitQuillo() {
    // Replacing the bridge destroys the previous one, which also silences its pending routines.
    // The new bridge starts with hasCheckedAntiAddiction false.
    _quilloSDK = std::make_unique<QuilloSDK>();
    // Must be set before InitSDK, which passes the handler to the kit.
    _quilloSDK->AntiAddictionCallback =
        platform::WhileAlive(this, [](SceneLoader& loader, int code, const std::string& message) {
            loader.AntiAddictionCallback(code, message);
        });
    _quilloSDK->InitSDK();
    Quillo_CheckLoginStatus();
}

void SceneLoader::Quillo_CheckLoginStatus() {
    platform::AccountSdk::GetCurrentAccessToken(platform::WhileAlive(
        this,
        [](SceneLoader& loader, const platform::AccountResult<platform::AccessToken>& result) {
            std::optional<platform::AccessToken> token;
            if (result.ok())
                token = result.value;
            else
                platform::Log("本地无有效 token");
            // Covers a failed request as well as a successful one that holds no token.
            if (!token) {
                loader.ShowStartGameBtn(false);
                return;
            }
            // Right after InitQuillo the flag is false, so a stored token leads into the check;
            // only a later call on the same bridge can skip it.
            if (!loader._quilloSDK->hasCheckedAntiAddiction) {
                loader.StartAntiAddiction();
                return;
            }
            // Passed already: only refresh the profile.
            platform::AccountSdk::FetchCurrentProfile(
                [](const platform::AccountResult<platform::AccountProfile>& profile) {
                    if (!profile.ok()) platform::Log(profile.failure->Description());
                });
        }));
}

// Shared by the stored-token path and the login button. It only starts the check: the start button
// appears later, when AntiAddictionCallback receives LoginSuccess.
void SceneLoader::StartAntiAddiction() {
    platform::AccountSdk::FetchCurrentProfile(platform::WhileAlive(
        this,
        [](SceneLoader& loader, const platform::AccountResult<platform::AccountProfile>& result) {
            std::optional<platform::AccountProfile> profile;
            if (result.ok())
                profile = result.value;
            else
                platform::Log("获取 Profile 信息出现异常：" + result.failure->Description());
            if (profile) {
                loader._quilloSDK->StartAntiAddiction(profile->unionId);
                return;
            }
            // Without a profile there is no unionId to check, so the player is logged out and has
            // to sign in again.
            platform::AccountSdk::Logout();
            loader.ShowStartGameBtn(false);
            loader.ShowLoginNote("LoginNoteFailed");
        }));
}

void SceneLoader::AntiAddictionCallback(int code, const std::string& errorMsg) {
    (void)errorMsg;
    switch (code) {
        case platform::PlayTimeCode::LoginSuccess:
            _quilloSDK->hasCheckedAntiAddiction = true;
            ShowStartGameBtn(true);
            break;
        // These two codes leave the buttons, the note and the passed flag as they are.
        case platform::PlayTimeCode::Exited:
        case platform::PlayTimeCode::SwitchAccount:
            break;
        // Only the note changes here and for the network case; the buttons stay as they were and
        // the player stays logged in.
        case platform::PlayTimeCode::AgeLimit:
            ShowLoginNote("LoginNoteAgeLimit");
            break;
        case platform::PlayTimeCode::InvalidClientOrNetwork:
            ShowLoginNote("LoginNoteNetwork");
            break;
        case platform::PlayTimeCode::RealNameStop:
            _quilloSDK->Logout();
            ShowStartGameBtn(false);
            ShowLoginNote("LoginNoteVerifyStopped");
            break;
        // The two play-time limits are logged like any other remaining code, but also get a note
        // of their own.
        default:
            platform::Log("其他可选回调");
            if (code == platform::PlayTimeCode::PeriodRestrict)
                ShowLoginNote("LoginNotePlayPeriod");
            if (code == platform::PlayTimeCode::DurationLimit)
                ShowLoginNote("LoginNotePlayDuration");
            break;
    }
}

// Does nothing until Awake has created the bridge. The old note is cleared first, so a reason from
// the last attempt does not stand beside a new one. Because a callback is passed, the bridge
// leaves the profile fetch to StartAntiAddiction and the kit is started once per login.
void SceneLoader::ClickLoginBtn() {
    if (!_quilloSDK) return;
    ShowLoginNote("");
    _quilloSDK->QuilloLogin(
        platform::WhileAlive(this, [](SceneLoader& loader) { loader.StartAntiAddiction(); }),
        platform::WhileAlive(this, [](SceneLoader& loader, int code) {
            loader.ShowLoginNote(code == platform::AccountFailure::CodeCancelled
                                     ? "LoginNoteCancelled"
                                     : "LoginNoteFailed");
        }));
}

void SceneLoader::LoadToPlay() {
    LoadScene(std::string(Data::scene_play));
}

void SceneLoader::LoadScene(const std::string& sceneName) {
    world().LoadScene(sceneName);
}

void SceneLoader::LoadSceneAsync(const std::string& sceneName) {
    // Keeps the handle until Update sees the load done. A second call replaces the handle, so only
    // the latest load is watched.
    _sceneLoad = world().LoadSceneAsync(sceneName);
}

void SceneLoader::ReloadCurrentScene() {
    // Goes through the direct load, so the running scene is replaced by a fresh copy of itself.
    LoadScene(world().ActiveSceneName());
}
