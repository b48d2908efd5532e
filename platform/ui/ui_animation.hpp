#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/event.hpp"
#include "platform/engine/vec2.hpp"
#include "platform/engine/vec3.hpp"
#include "platform/tween/tween.hpp"

namespace platform {

// The attention-seeking moves a UiAnimation can make.
enum class UiAnimationKind {
    PunchScale,  // a quick swell that wobbles back to rest ("look here!")
    Shake,       // a sideways shake that dies down ("no" / "not enough coins")
    Pulse,       // one soft swell per cycle; loop it for a breathing highlight
    Hop,         // one jump up and back down per cycle; loop it for skipping or bouncing
};

// A configured attention animation on its object, played on request (Play / PlayForward),
// in real time. It always ends where it started: the object's scale (and, for a shake, its
// place) at rest is taken when a play starts from rest and put back at the end, when
// stopped, and when the object is disabled. Playing again while playing starts over from the
// same rest, so repeated plays never drift; with restartWhilePlaying off, the play under way
// runs on instead (for callers that ask every frame). The shake and the hop move the
// RectTransform's animation offset when there is one, else the local position.
class UiAnimation : public Component {
    PLATFORM_COMPONENT(UiAnimation, Component)
  public:
    UiAnimationKind kind = UiAnimationKind::PunchScale;
    float duration = 0.5f;  // seconds per cycle
    // How strong: for PunchScale and Pulse a fraction of the size (0.2 = 20 % larger at the
    // peak), for Shake and Hop a distance in reference units. 0 or less (default): the kind's
    // usual amount (punch 0.2, pulse 0.08, shake 24 units, hop 60 units).
    float strength = 0;
    // Cycles; -1 repeats until stopped (and does not play at all where the screen asks for
    // reduced motion: an endless loop is decoration). Default 1.
    int loops = 1;
    // Play every time the object becomes active. Default false.
    bool playOnEnable = false;
    // A play request while playing starts over (true, default) or is ignored (false).
    bool restartWhilePlaying = true;
    // Fired when a play starts (also when it starts over).
    Event<> onStarted;
    // Fired when a play ends by itself (not when stopped).
    Event<> onFinished;

    // Starts the animation from its beginning (see restartWhilePlaying).
    void Play();
    // Plays it from the beginning, forward (the same as Play; the name scenes use).
    void PlayForward() { Play(); }
    // Stops at once and puts the object back at rest.
    void Stop();
    bool IsPlaying() const { return tween_.IsActive(); }

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { tween_.Kill(); }

  private:
    float Strength() const;
    bool Moves() const {
        return playing_ == UiAnimationKind::Shake || playing_ == UiAnimationKind::Hop;
    }
    void Place(Vec2 offset);
    void Pose(float t);
    void Rest();

    Tween tween_;
    Vec3 restScale_{1, 1, 1};
    Vec2 restOffset_{0, 0};
    bool posed_ = false;                                     // the object is away from rest
    UiAnimationKind playing_ = UiAnimationKind::PunchScale;  // the kind that posed it
};

}  // namespace platform
