#include "startup/button_start.hpp"

#include <string>

#include "core/data.hpp"
#include "platform/engine/log.hpp"
#include "startup/scene_loader.hpp"

void ButtonStart::Awake() {
    if (platform::Button* button = GetComponent<platform::Button>()) {
        uiButton = button;
        button->onClick.AddListener(this, &ButtonStart::ClickedVFX);
    }
    if (platform::Toggle* toggle = GetComponent<platform::Toggle>()) {
        uiToggle = toggle;
        toggle->onValueChanged.AddListener(this, [this](bool) { ClickedVFX(); });
    }
}

void ButtonStart::ClickedVFX() {
    if (SceneLoader* loader = sceneLoader.get())
        loader->LoadSceneAsync(std::string(Data::scene_play));
    else
        platform::LogError("ButtonStart: no scene loader set");
}
