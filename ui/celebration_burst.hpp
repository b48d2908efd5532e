#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/vec3.hpp"

namespace platform {
class Image;
}  // namespace platform

// The burst that celebrates a correct answer: on the correct mark, it throws `count` pieces
// (stars and confetti: the `pieces` pictures in turn) out of the mark's place, evenly round
// the circle, that fly up to `distance` world units away, spin, fall a little and fade out
// over `seconds` of game time. No coins: a solve pays none, and coins in the air read as a
// payout. The pieces are drawn beside the mark (under its parent), take
// no fingers, and are gone once the burst is over or the mark with its level goes.
class CelebrationBurst : public platform::Component {
    PLATFORM_COMPONENT(CelebrationBurst, platform::Component)
  public:
    std::vector<std::string> pieces{"emoji:⭐", "emoji:🎉", "emoji:🌟", "emoji:✨", "emoji:🎊"};
    int count = 14;
    float seconds = 0.9f;   // game time
    float distance = 460;   // world units the far pieces fly
    float pieceSize = 110;  // world units

    // First frame: throws the pieces from the mark's position.
    void Start() override;
    // Moves, turns and fades the pieces; removes them at the end.
    void Update() override;
    // The pieces go with the mark.
    void OnDestroy() override;

    // The pieces in the air (none before Start and after the burst).
    int PiecesInTheAir() const;

  private:
    struct Piece {
        platform::Ref<platform::Image> image;
        platform::Vec3 direction;  // unit vector
        float reach = 0;           // world units at the end
        float spin = 0;            // degrees per second
    };
    void Clear();

    platform::Vec3 origin_;
    std::vector<Piece> pieces_;
    float elapsed_ = 0;
};
