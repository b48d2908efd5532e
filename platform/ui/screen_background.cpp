/*
 * Sets the world's clear colour whenever the component is enabled.
 */
#include "platform/ui/screen_background.hpp"

#include "platform/engine/world.hpp"

namespace platform {

void ScreenBackground::OnEnable() {
    world().SetClearColor(color);
}

}  // namespace platform
