#include "levels/stepper_answer.hpp"

#include "levels/level_base.hpp"
#include "platform/ui/stepper.hpp"

void CheckStepperAnswer(LevelBase& level, const platform::Ref<platform::Stepper>& stepper,
                        float answer) {
    if (!stepper) return;
    if (stepper->Value() == answer)
        level.OnCorrectAnswer(&stepper->gameObject());
    else
        level.OnWrongAnswer(&stepper->gameObject());
}
