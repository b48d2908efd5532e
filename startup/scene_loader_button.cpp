/*
 * Connects clicks on the button or toggle to the derived class's ClickedVFX through virtual
 * dispatch.
 */
#include "startup/scene_loader_button.hpp"

#include "platform/ui/control_listeners.hpp"

void SceneLoaderButton::Awake() {
    platform::ListenToControls(this, &SceneLoaderButton::ClickedVFX, platform::ControlMoment::Click,
                               uiButton, uiToggle);
}
