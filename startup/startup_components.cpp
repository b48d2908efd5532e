/*
 * Builds the name table through which scene data reaches the start-up components: a type name to
 * create one, field names to fill in, and method names to bind to events. The strings are the
 * keys, so renaming a C++ member leaves existing scenes working only while its string stays the
 * same.
 */
#include "startup/startup_components.hpp"

#include "platform/data/registry.hpp"
#include "startup/button_login.hpp"
#include "startup/button_start.hpp"
#include "startup/localpush.hpp"
#include "startup/scene_loader.hpp"
#include "startup/sdk_manager.hpp"

void RegisterStartupComponents() {
    using platform::Registry;
    Registry::Component<SceneLoader>("SceneLoader")
        .Field("loginView", &SceneLoader::loginView)
        .Field("loginBtn", &SceneLoader::loginBtn)
        .Field("startBtn", &SceneLoader::startBtn)
        .Field("loginNote", &SceneLoader::loginNote)
        .Method("ShowStartGameBtn", &SceneLoader::ShowStartGameBtn)
        .Method("ClickLoginBtn", &SceneLoader::ClickLoginBtn)
        .Method("LoadToPlay", &SceneLoader::LoadToPlay)
        .Method("LoadScene", &SceneLoader::LoadScene)
        .Method("LoadSceneAsync", &SceneLoader::LoadSceneAsync)
        .Method("ReloadCurrentScene", &SceneLoader::ReloadCurrentScene);
    // sceneLoader comes from the shared base but is registered under each button's own type.
    // uiButton and uiToggle are left out because Awake finds them on the object.
    Registry::Component<ButtonLogin>("ButtonLogin")
        .Field("sceneLoader", &ButtonLogin::sceneLoader)
        .Method("ClickedVFX", &ButtonLogin::ClickedVFX);
    Registry::Component<ButtonStart>("ButtonStart")
        .Field("sceneLoader", &ButtonStart::sceneLoader)
        .Method("ClickedVFX", &ButtonStart::ClickedVFX);
    // Placed in the play scene; GameManager starts it from code.
    Registry::Component<SDKManager>("SDKManager");
    Registry::Component<Localpush>("Localpush")
        .Field("title", &Localpush::title)
        .Field("contents", &Localpush::contents)
        .Method("Init_Notification", &Localpush::Init_Notification)
        .Method("CancelAllNotification", &Localpush::CancelAllNotification);
}
