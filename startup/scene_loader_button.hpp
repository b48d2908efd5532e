#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/toggle.hpp"

class SceneLoader;

// What the splash scene's two buttons (ButtonLogin, ButtonStart) share: the scene loader a
// press goes to, and the UI controls on their object. Despite its name, ClickedVFX plays no
// sound and no haptic.
class SceneLoaderButton : public platform::Component {
    PLATFORM_COMPONENT(SceneLoaderButton, platform::Component)
  public:
    // The splash scene's scene loader, supplied by the scene.
    platform::Ref<SceneLoader> sceneLoader;
    // The UI button and toggle on this object, found when it wakes (none when absent).
    platform::Ref<platform::Button> uiButton;
    platform::Ref<platform::Toggle> uiToggle;

    // The press handler: what the button does with the scene loader.
    virtual void ClickedVFX() = 0;

    // Hooks ClickedVFX to the click of the UI button and of the UI toggle, whichever are on
    // this object. They must be added before this one.
    void Awake() override;
};
