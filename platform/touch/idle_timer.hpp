#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/event.hpp"
#include "platform/touch/touch_target.hpp"

namespace platform {

// Waits for the player to leave things alone: onIdle is raised once idleTime seconds (real
// time, or the game's scaled time without realTime) have passed with no qualifying finger
// down, counted from when the timer is enabled or from the release of the last qualifying
// finger. It is raised once per quiet spell: the count starts again only after the next touch
// has ended. A qualifying press raises onTouched at once and stops the count until every
// qualifying finger is up; then onReleased is raised (once for the whole touch, however many
// fingers it had).
//
// Which fingers qualify: by default any finger on the screen that is not covered by the UI
// (a popup over it); requireStartOnObject limits them to presses on this object or anything
// inside it (the object then is a touch target, the lowest of its subtree), and
// ignoreStartedOverUi to fingers that did not start over the UI.
class IdleTimer : public TouchTarget {
    PLATFORM_COMPONENT(IdleTimer, TouchTarget)
  public:
    // Seconds without a touch. Default 3.
    float idleTime = 3;
    // Only fingers pressed on this object or inside it. Default false.
    bool requireStartOnObject = false;
    // The wait counts real time (default), or the game's scaled time when false, so that it
    // stands still while the game is paused (time scale 0), e.g. under a popup.
    bool realTime = true;
    // The first quiet spell begins only when a first qualifying touch has ended: until the
    // player has touched once, nothing is counted. Default false (counting from the enable).
    bool afterFirstTouch = false;

    // The quiet lasted idleTime (once per quiet spell).
    Event<> onIdle;
    // A qualifying finger went down (each press).
    Event<> onTouched;
    // The last qualifying finger down went up: the touch is over (a tap, a drag or a rest).
    Event<> onReleased;

    // Seconds of the quiet spell under way; 0 while a qualifying finger is down, while the
    // timer is switched off, or before the first touch with afterFirstTouch.
    float QuietFor() const;
    // Some qualifying finger is down now.
    bool IsTouched() const { return !down_.empty(); }

    bool TakesTouches() const override { return requireStartOnObject && IsActiveAndEnabled(); }
    // A negative time is taken as 0, with a warning.
    void Awake() override;
    // Starts a quiet spell: the count begins now (or, with afterFirstTouch, at the end of the
    // next touch), whatever happened before.
    void OnEnable() override;
    // Presses under way are forgotten.
    void OnDisable() override;
    void Update() override;

  protected:
    void HandleFingerDown(const Finger& finger) override;
    void HandleFingerUp(const Finger& finger) override;

  private:
    double Now() const;

    std::vector<std::uint64_t> down_;  // serials of the qualifying fingers down
    double quietSince_ = 0;
    bool raised_ = false;    // onIdle was raised in this quiet spell
    bool counting_ = false;  // a quiet spell may be counted (false until the first touch ends)
};

}  // namespace platform
