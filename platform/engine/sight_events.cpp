/*
 * Polls the world's input at each update and turns its two sight flags into events.
 */
#include "platform/engine/sight_events.hpp"

#include "platform/engine/world.hpp"

namespace platform {

void SightEvents::Update() {
    const Input& input = world().input();
    if (input.LeftSightThisFrame()) onLeft.Invoke();
    if (input.ReturnedThisFrame()) onReturned.Invoke();
}

}  // namespace platform
