#pragma once

#include "platform/engine/ref.hpp"

namespace platform {
class Stepper;
}
class LevelBase;

// The check of a stepper riddle: the stepper showing exactly `answer` passes `level`, any
// other value is one wrong answer; both marks show at the stepper. Without a stepper nothing
// happens.
void CheckStepperAnswer(LevelBase& level, const platform::Ref<platform::Stepper>& stepper,
                        float answer);
