#include "startup/button_login.hpp"

#include "platform/engine/log.hpp"
#include "startup/scene_loader.hpp"

void ButtonLogin::Awake() {
    if (platform::Button* button = GetComponent<platform::Button>()) {
        platform::Log("Button");
        uiButton = button;
        button->onClick.AddListener(this, &ButtonLogin::ClickedVFX);
    }
    if (platform::Toggle* toggle = GetComponent<platform::Toggle>()) {
        platform::Log("Toggle");
        uiToggle = toggle;
        // A toggle's click is its change of value.
        toggle->onValueChanged.AddListener(this, [this](bool) { ClickedVFX(); });
    }
}

void ButtonLogin::ClickedVFX() {
    platform::Log("Login");
    if (SceneLoader* loader = sceneLoader.get())
        loader->ClickLoginBtn();
    else
        platform::LogError("ButtonLogin: no scene loader set");
}
