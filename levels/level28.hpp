#pragma once

#include <string>

#include "levels/level_base.hpp"
#include "platform/engine/ref.hpp"

namespace platform {
class Image;
}

// Level 28: "the children are getting wet". The folded umbrella does not open with a tap; two
// fingers spread it open over them, and the template then calls CheckWinCondition.
class Level28 : public LevelBase {
    PLATFORM_COMPONENT(Level28, LevelBase)
  public:
    platform::Ref<platform::GameObject> target;  // where the correct mark is shown
    platform::Ref<platform::Image> girl;         // the two children's pictures
    platform::Ref<platform::Image> boy;
    std::string girlSprite;  // what they show once they are dry and happy
    std::string boySprite;

    // Both pictures change at once; RevealSeconds later OnCorrectAnswer(target). Every call
    // does both again (the level passes once).
    void CheckWinCondition() override;
};
