/*
 * Hands a press to the scene loader as a background load of the play scene, or logs an error when
 * no loader is set.
 */
#include "startup/button_start.hpp"

#include <string>

#include "core/data.hpp"
#include "platform/engine/log.hpp"
#include "startup/scene_loader.hpp"

void ButtonStart::ClickedVFX() {
    if (SceneLoader* loader = sceneLoader.get())
        loader->LoadSceneAsync(std::string(Data::scene_play));
    else
        platform::LogError("ButtonStart: no scene loader set");
}
