#pragma once

#include "startup/scene_loader_button.hpp"

// The splash scene's start button: a press loads the play scene in the background.
class ButtonStart : public SceneLoaderButton {
    PLATFORM_COMPONENT(ButtonStart, SceneLoaderButton)
  public:
    // Starts loading "1_Play" in the background through the scene loader.
    void ClickedVFX() override;
};
