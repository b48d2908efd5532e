/*
 * Judges the wolf's size by the length of its local scale vector.
 */
#include "levels/level2.hpp"

#include "platform/engine/log.hpp"
#include "platform/ui/rect_transform.hpp"

void Level2::CheckWinCondition() {
    if (!wolf) {
        platform::LogError("Level2: wolf is not set");
        return;
    }
    platform::GameObject& picture = wolf->gameObject();
    const float length = picture.localScale().Length();
    platform::Log(platform::FloatText(length));
    // A uniform scale of 0.4 gives sqrt(3 * 0.16), about 0.69, and passes; 0.5 gives about 0.87
    // and is wrong.
    if (length <= PassingScaleLength)
        OnCorrectAnswer(&picture);
    else
        OnWrongAnswer(&picture);
}
