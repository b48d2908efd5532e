#include "levels/stepper_answer.hpp"

#include <cmath>

#include "levels/level_base.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/stepper.hpp"

namespace {

// The stepper's "MarkSpot" (beside its number), mirrored to the stepper's other side when
// the stepper stands right of the level's middle so the mark stays on screen; the stepper
// itself when it has none.
platform::GameObject* WrongMarkSpot(LevelBase& level, platform::GameObject& stepper) {
    platform::GameObject* spot = stepper.Find("MarkSpot");
    if (!spot) return &stepper;
    const auto* area = level.gameObject().GetComponent<platform::RectTransform>();
    const platform::Vec3 at = spot->localPosition();
    const bool rightHalf =
        area && stepper.position().x > area->WorldRect().x + area->WorldRect().width / 2;
    spot->SetLocalPosition({rightHalf ? -std::abs(at.x) : std::abs(at.x), at.y, at.z});
    return spot;
}

}  // namespace

void CheckStepperAnswer(LevelBase& level, const platform::Ref<platform::Stepper>& stepper,
                        float answer) {
    if (!stepper) return;
    if (stepper->Value() == answer)
        level.OnCorrectAnswer(&stepper->gameObject());
    else
        level.OnWrongAnswer(WrongMarkSpot(level, stepper->gameObject()));
}
