#pragma once

#include "startup/scene_loader_button.hpp"

// The splash scene's login button: a press starts the account login through the scene
// loader.
class ButtonLogin : public SceneLoaderButton {
    PLATFORM_COMPONENT(ButtonLogin, SceneLoaderButton)
  public:
    // Writes "Login" to the log and starts the login.
    void ClickedVFX() override;

    // Hooks the press (see SceneLoaderButton) and writes "Button" and "Toggle" to the log for
    // the controls it found.
    void Awake() override;
};
