#include "startup/scene_loader.hpp"

#include <optional>
#include <utility>

#include "ads/ads_manager.hpp"
#include "core/data.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/sdk/account/account_sdk.hpp"
#include "platform/sdk/playtime/play_time_code.hpp"
#include "platform/tween/tween_runner.hpp"

namespace {

constexpr float LoginViewDelaySeconds = 2.5f;

}  // namespace

void SceneLoader::Awake() {
    const platform::Ref<SceneLoader> self(this);
    // Real time: the splash ad comes on time even while the game's time scale is 0. The call
    // belongs to this scene loader and is dropped if the scene is gone first.
    world().Get<platform::TweenRunner>().DelayedCall(
        LoginViewDelaySeconds,
        [self] {
            if (platform::GameObject* view = self->loginView.get()) view->SetActive(true);
            if (AdsManager* ads = AdsManager::Instance()) ads->PlaySplashVideoAd();
        },
        true, self);
    if (AdsManager* ads = AdsManager::Instance()) ads->Init();
    ShowStartGameBtn(false);
    InitQuillo();
}

void SceneLoader::Update() {
    if (_sceneLoad && _sceneLoad->isDone()) _sceneLoad.reset();
}

void SceneLoader::ShowStartGameBtn(bool isShow) {
    platform::GameObject* login = loginBtn.get();
    platform::GameObject* start = startBtn.get();
    if (!login || !start) {
        platform::LogError("SceneLoader: the login or start button is not set in the scene");
        return;
    }
    login->SetActive(!isShow);
    start->SetActive(isShow);
}

void SceneLoader::InitQuillo() {
    _quilloSDK = std::make_unique<QuilloSDK>();
    const platform::Ref<SceneLoader> self(this);
    _quilloSDK->AntiAddictionCallback = [self](int code, const std::string& message) {
        if (SceneLoader* loader = self.get()) loader->AntiAddictionCallback(code, message);
    };
    _quilloSDK->InitSDK();
    Quillo_CheckLoginStatus();
}

void SceneLoader::Quillo_CheckLoginStatus() {
    const platform::Ref<SceneLoader> self(this);
    platform::AccountSdk::GetCurrentAccessToken(
        [self](const platform::AccountResult<platform::AccessToken>& result) {
            SceneLoader* loader = self.get();
            if (!loader) return;
            std::optional<platform::AccessToken> token;
            if (result.ok())
                token = result.value;
            else
                platform::Log("本地无有效 token");
            if (!token) {
                loader->ShowStartGameBtn(false);
                return;
            }
            if (!loader->_quilloSDK->hasCheckedAntiAddiction) {
                loader->StartAntiAddiction();
                return;
            }
            // Passed already: only refresh the profile.
            platform::AccountSdk::FetchCurrentProfile(
                [](const platform::AccountResult<platform::AccountProfile>& profile) {
                    if (!profile.ok()) platform::Log(profile.failure->Description());
                });
        });
}

void SceneLoader::StartAntiAddiction() {
    const platform::Ref<SceneLoader> self(this);
    platform::AccountSdk::FetchCurrentProfile(
        [self](const platform::AccountResult<platform::AccountProfile>& result) {
            SceneLoader* loader = self.get();
            if (!loader) return;
            std::optional<platform::AccountProfile> profile;
            if (result.ok())
                profile = result.value;
            else
                platform::Log("获取 Profile 信息出现异常：" + result.failure->Description());
            if (profile) {
                loader->_quilloSDK->StartAntiAddiction(profile->unionId);
                return;
            }
            platform::AccountSdk::Logout();
            loader->ShowStartGameBtn(false);
        });
}

void SceneLoader::AntiAddictionCallback(int code, const std::string& errorMsg) {
    (void)errorMsg;
    switch (code) {
        case platform::PlayTimeCode::LoginSuccess:
            _quilloSDK->hasCheckedAntiAddiction = true;
            ShowStartGameBtn(true);
            break;
        case platform::PlayTimeCode::Exited:
        case platform::PlayTimeCode::SwitchAccount:
        case platform::PlayTimeCode::AgeLimit:
        case platform::PlayTimeCode::InvalidClientOrNetwork:
            break;
        case platform::PlayTimeCode::RealNameStop:
            _quilloSDK->Logout();
            ShowStartGameBtn(false);
            break;
        default:
            platform::Log("其他可选回调");
            break;
    }
}

void SceneLoader::ClickLoginBtn() {
    if (!_quilloSDK) return;
    const platform::Ref<SceneLoader> self(this);
    _quilloSDK->QuilloLogin([self] {
        if (SceneLoader* loader = self.get()) loader->StartAntiAddiction();
    });
}

void SceneLoader::LoadToPlay() {
    LoadScene(std::string(Data::scene_play));
}

void SceneLoader::LoadScene(const std::string& sceneName) {
    world().LoadScene(sceneName);
}

void SceneLoader::LoadSceneAsync(const std::string& sceneName) {
    _sceneLoad = world().LoadSceneAsync(sceneName);
}

void SceneLoader::ReloadCurrentScene() {
    LoadScene(world().ActiveSceneName());
}
