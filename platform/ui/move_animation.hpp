#pragma once

#include <string>

#include "platform/engine/component.hpp"
#include "platform/engine/event.hpp"
#include "platform/engine/vec2.hpp"
#include "platform/tween/tween.hpp"

namespace platform {

// Moves its object by `offset` when played and leaves it there: an apple falling from its
// tree, a lid sliding open. Unlike UiAnimation, which always comes back to rest, the move
// ends at the new place, which is then the object's own (a drag may take it on from there).
// Real time by default, like the other UI animations.
class MoveAnimation : public Component {
    PLATFORM_COMPONENT(MoveAnimation, Component)
  public:
    // How far, in the parent's units (reference units under the canvas); +y is up.
    Vec2 offset;
    // Seconds; 0 or less jumps at once. Default 0.5.
    float duration = 0.5f;
    // Ease by name ("OutBounce", "Linear", see platform/tween/ease.hpp); an unknown name logs
    // a warning and uses OutQuad.
    std::string ease = "OutQuad";
    // Real time (default), or the game's scaled time when false: a move that belongs to a
    // riddle's clock then stands still while the game is paused (time scale 0).
    bool realTime = true;
    // Fired when a move ends by itself (not when stopped).
    Event<> onFinished;

    // Moves from where the object is now to there + offset. Playing again while moving
    // starts a new move from where the object is.
    void Play();
    // Halts a move where it is (a finger caught the object).
    void Stop() { tween_.Kill(); }
    bool IsPlaying() const { return tween_.IsActive(); }

    void OnDisable() override { Stop(); }

  private:
    Tween tween_;
};

}  // namespace platform
