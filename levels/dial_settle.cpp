/*
 * Tweens a released dial to the nearest multiple of 360 and gives way as soon as a finger turns it
 * again. back_ holds the one running motion, so it is killed before a new one starts.
 */
#include "levels/dial_settle.hpp"

#include <cmath>

#include "levels/level_base.hpp"
#include "platform/engine/world.hpp"
#include "platform/touch/dial.hpp"
#include "platform/tween/tween_runner.hpp"
#include "platform/ui/ui_animation.hpp"

void DialSettle::Settle() {
    if (!dial || (level && level->IsPassed())) return;
    const float from = dial->Angle();
    // From 400 the target is 360, a turn back of 40 degrees; from 200 it is also 360, so the dial
    // goes on forwards.
    const float upright = 360 * std::round(from / 360);
    if (from == upright) return;
    back_.Kill();
    if (wobble) wobble->Play();
    // The callback keeps its own reference, so the motion stays with the dial it began on even if
    // `dial` is changed meanwhile.
    platform::Ref<platform::Dial> turned = dial;
    back_ = world()
                .Get<platform::TweenRunner>()
                .FromTo<float>(
                    platform::Ref<platform::Object>(this),
                    [this, turned](float angle) {
                        if (!turned) return;
                        // Without this stop the tween would keep overwriting the angle the finger
                        // sets.
                        if (turned->IsTurning()) {
                            back_.Kill();
                            return;
                        }
                        turned->SetAngle(angle);
                    },
                    from, upright, seconds)
                .SetEase(platform::Ease::OutBack);
}
