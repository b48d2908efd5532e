#include "levels/tip_back_nudge.hpp"

#include <algorithm>
#include <cmath>

#include "levels/level_base.hpp"
#include "levels/turn_over.hpp"
#include "platform/engine/world.hpp"

namespace {
constexpr float EaseRate = 4;   // of the full lean per second
constexpr float SloshRate = 9;  // radians per second of the rocking
}  // namespace

void TipBackNudge::Start() {
    if (bubble) bubble->SetActive(false);
}

bool TipBackNudge::Nudges(platform::Vec3 sample) const {
    const float along = sample.x * down.x + sample.y * down.y;
    return along > halfway && !TippedOutOfUpright(sample);
}

void TipBackNudge::Update() {
    const LevelBase* level = gameObject().GetComponent<LevelBase>();
    const bool nudging = Nudges(world().input().Acceleration()) && !(level && level->IsPassed());
    if (bubble && bubble->activeSelf() != nudging) bubble->SetActive(nudging);

    const float step = EaseRate * world().time().deltaTime;
    const float before = amount;
    amount = nudging ? std::min(1.0f, amount + step) : std::max(0.0f, amount - step);
    // At rest the mover is left alone (the ball can be dragged); a new lean starts from
    // wherever it is now.
    if (!mover || (before == 0 && amount == 0)) return;
    if (before == 0) {
        rest = mover->localPosition();
        restRotation = mover->localRotation();
    }
    const float rock = std::sin(static_cast<float>(world().time().time) * SloshRate);
    mover->SetLocalPosition(rest + lean * (amount * (0.8f + 0.2f * rock)));
    mover->SetLocalRotation(restRotation + slosh * amount * rock);
}
