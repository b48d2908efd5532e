/*
 * Passes a press on to the scene loader's account login, looking the loader up at each press and
 * logging an error when there is none.
 */
#include "startup/button_login.hpp"

#include "platform/engine/log.hpp"
#include "startup/scene_loader.hpp"

void ButtonLogin::Awake() {
    // Runs first because the base class finds the controls tested below.
    SceneLoaderButton::Awake();
    if (uiButton) platform::Log("Button");
    if (uiToggle) platform::Log("Toggle");
}

void ButtonLogin::ClickedVFX() {
    platform::Log("Login");
    if (SceneLoader* loader = sceneLoader.get())
        loader->ClickLoginBtn();
    else
        platform::LogError("ButtonLogin: no scene loader set");
}
