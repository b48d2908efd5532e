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

namespace {

constexpr float LoginViewDelaySeconds = 2.5f;

}  // namespace

void SceneLoader::Awake() {
    // Real time: the splash ad comes on time even while the game's time scale is 0. The call
    // belongs to this scene loader and is dropped if the scene is gone first.
    platform::Invoke(this, LoginViewDelaySeconds, [](SceneLoader& loader) {
        if (platform::GameObject* view = loader.loginView.get()) view->SetActive(true);
        if (AdsManager* ads = AdsManager::Instance()) ads->PlaySplashVideoAd();
    });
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
            if (!token) {
                loader.ShowStartGameBtn(false);
                return;
            }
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
            platform::AccountSdk::Logout();
            loader.ShowStartGameBtn(false);
        }));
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
    _quilloSDK->QuilloLogin(
        platform::WhileAlive(this, [](SceneLoader& loader) { loader.StartAntiAddiction(); }));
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
