/*
 * Polls the level in Update and deactivates its own object, which it never reactivates.
 */
#include "levels/gone_when_passed.hpp"

#include "levels/level_base.hpp"
#include "platform/engine/game_object.hpp"

void GoneWhenPassed::Update() {
    if (level && level->IsPassed()) gameObject().SetActive(false);
}
