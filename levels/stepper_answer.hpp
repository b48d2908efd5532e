#pragma once

#include "platform/engine/ref.hpp"

namespace platform {
class Stepper;
}
class LevelBase;

// The check of a stepper riddle: the stepper showing exactly `answer` passes `level`, any
// other value is one wrong answer. The correct mark shows at the stepper; the wrong one at
// the stepper's child "MarkSpot" when it has one (beside the number, so the player still
// sees what they answered; on the number's left when the stepper stands in the level's
// right half), else at the stepper. Without a stepper nothing happens.
void CheckStepperAnswer(LevelBase& level, const platform::Ref<platform::Stepper>& stepper,
                        float answer);
