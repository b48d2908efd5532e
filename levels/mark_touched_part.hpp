#pragma once

#include <vector>

#include "platform/engine/ref.hpp"
#include "platform/touch/touch_target.hpp"

class LevelBase;

// Marks a wrong touch where the player's eyes are: Mark() shows `level`'s wrong mark on the
// part of the picture that the latest press on this object landed on, when that part is one
// of `parts` (each a touch target below this object), and at `elsewhere` for a press anywhere
// else (or before any press). For a level where any touch is the wrong try and the template
// says when a touch is over, e.g. by binding Mark to an idle timer's release.
class MarkTouchedPart : public platform::TouchTarget {
    PLATFORM_COMPONENT(MarkTouchedPart, platform::TouchTarget)
  public:
    platform::Ref<LevelBase> level;
    std::vector<platform::Ref<platform::GameObject>> parts;
    platform::Ref<platform::GameObject> elsewhere;

    // One wrong answer, at the part last pressed.
    void Mark();

  protected:
    void HandleFingerDown(const platform::Finger& finger) override;

  private:
    platform::Ref<platform::GameObject> pressed_;  // none: elsewhere
};
