#pragma once

#include <cstdint>

#include "platform/engine/event.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/vec2.hpp"
#include "platform/touch/touch_target.hpp"
#include "platform/tween/tween.hpp"

namespace platform {
class RectTransform;
}

// A finger on the play screen's riddle title in a level whose title is not the thing to move
// (a word of it looks like it could be dragged out): the title follows the finger a little,
// held back as if stuck, and springs home when the finger lets go, so the try is seen and
// answered. The object (placed over the title) takes the press; what moves is the text of
// UIManager.titleText, by its animation offset, which is put back when this stops listening.
// onTugged fires at the release of a press that travelled `distance` while it was the only
// finger on the object; a tap moves nothing and fires nothing.
class TitleTug : public platform::TouchTarget {
    PLATFORM_COMPONENT(TitleTug, platform::TouchTarget)
  public:
    float give = 0.25f;           // the part of the finger's travel the title follows
    float reach = 70;             // farthest the title goes from home (its parent's units)
    float distance = 60;          // world units a finger must travel to count as a tug
    float springSeconds = 0.45f;  // the way home, with a little overshoot
    platform::Event<> onTugged;

    void OnDisable() override;

    // The title's offset from home now (its parent's units; zero at rest).
    platform::Vec2 Offset() const;

  protected:
    void HandleFingerDown(const platform::Finger& finger) override;
    void HandleFingerUpdate(const platform::Finger& finger) override;
    void HandleFingerUp(const platform::Finger& finger) override;

  private:
    platform::RectTransform* Title() const;
    void Place(platform::Vec2 offset);
    void SpringHome();

    std::uint64_t serial_ = 0;  // the press under way, 0 when none
    bool alone_ = true;         // no other finger joined the press
    bool far_ = false;          // the press has travelled `distance`
    platform::Tween spring_;
};
