#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/toggle.hpp"

class SceneLoader;

// The splash scene's start button: a press loads the play scene in the background. Despite
// its name, ClickedVFX plays no sound and no haptic.
class ButtonStart : public platform::Component {
  public:
    // The splash scene's scene loader, supplied by the scene.
    platform::Ref<SceneLoader> sceneLoader;
    // The UI button and toggle on this object, found when it wakes (none when absent).
    platform::Ref<platform::Button> uiButton;
    platform::Ref<platform::Toggle> uiToggle;

    // Starts loading "1_Play" in the background through the scene loader.
    void ClickedVFX();

    // Hooks ClickedVFX to the click of the UI button and of the UI toggle, whichever are on
    // this object. They must be added before this one.
    void Awake() override;
};
