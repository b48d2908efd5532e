/*
 * Each press replaces the remembered part, and Mark later reads it to place the wrong answer.
 */
#include "levels/mark_touched_part.hpp"

#include "levels/level_base.hpp"
#include "platform/touch/touch_picker.hpp"

void MarkTouchedPart::HandleFingerDown(const platform::Finger& finger) {
    if (!PressedOnObject(finger)) return;
    // Cleared first, so a press outside every part falls back to `elsewhere`.
    pressed_ = {};
    for (const platform::Ref<platform::GameObject>& part : parts) {
        if (part && platform::TouchPicker::PressedOn(finger, *part)) pressed_ = part;
    }
}

void MarkTouchedPart::Mark() {
    platform::GameObject* at = pressed_ ? pressed_.get() : elsewhere.get();
    if (level) level->OnWrongAnswer(at);
}
