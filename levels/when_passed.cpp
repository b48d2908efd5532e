/*
 * Polls the level and turns its passed state into a single event.
 */
#include "levels/when_passed.hpp"

#include "levels/level_base.hpp"

void WhenPassed::Update() {
    if (fired_ || !level || !level->IsPassed()) return;
    fired_ = true;
    onPassed.Invoke();
}
