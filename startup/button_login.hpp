#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/toggle.hpp"

class SceneLoader;

// The splash scene's login button: a press starts the account login through the scene
// loader. Despite its name, ClickedVFX plays no sound and no haptic.
class ButtonLogin : public platform::Component {
  public:
    // The splash scene's scene loader, supplied by the scene.
    platform::Ref<SceneLoader> sceneLoader;
    // The UI button and toggle on this object, found when it wakes (none when absent).
    platform::Ref<platform::Button> uiButton;
    platform::Ref<platform::Toggle> uiToggle;

    // Writes "Login" to the log and starts the login.
    void ClickedVFX();

    // Hooks ClickedVFX to the click of the UI button ("Button" in the log) and of the UI
    // toggle ("Toggle"), whichever are on this object. They must be added before this one.
    void Awake() override;
};
