/*
 * Decides at each frame's end whether the level should hold the clock, by testing the single point
 * at the middle of its rectangle, and passes the answer to Hold.
 */
#include "ui/pause_while_covered.hpp"

#include "levels/level_base.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_input.hpp"

void PauseWhileCovered::LateUpdate() {
    const LevelBase* level = gameObject().GetComponent<LevelBase>();
    Hold(!(level && level->IsPassed()) && Covered());
}

bool PauseWhileCovered::Covered() const {
    const auto* area = gameObject().GetComponent<platform::RectTransform>();
    if (!area) return false;
    const platform::Vec3 middle =
        world().camera().WorldToScreenPoint(platform::Vec3(area->WorldRect().Center()));
    return platform::UiInput::Of(world()).CoversTarget(middle.xy(), gameObject());
}

void PauseWhileCovered::Hold(bool pause) {
    // The time scale is written only on a change, so a level that holds nothing leaves it alone,
    // also when disabled.
    if (pause == pausing_) return;
    pausing_ = pause;
    world().SetTimeScale(pause ? 0.0f : 1.0f);
}
