#pragma once

#include "platform/engine/component.hpp"

// A picture that changes step by step: of its object's children only one shows at a time,
// the first from creation, the next one at each Next(). On the last it stays: further
// steps change nothing. A level's template uses it for reactions that build up.
class PoseSequence : public platform::Component {
    PLATFORM_COMPONENT(PoseSequence, platform::Component)
  public:
    // Play SoundList::anim each time the pose changes. Default true.
    bool animSound = true;

    // Creation: shows the first child and hides the others.
    void Awake() override;
    // Shows the next child instead of the current one; nothing on the last.
    void Next();

    // The child shown, counting from 0.
    int Index() const { return index_; }

  private:
    void Show(int index);

    int index_ = 0;
};
