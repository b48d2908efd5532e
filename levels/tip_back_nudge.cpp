#include "levels/tip_back_nudge.hpp"

#include <algorithm>
#include <cmath>

#include "levels/level_base.hpp"
#include "levels/turn_over.hpp"
#include "platform/engine/world.hpp"

namespace {
constexpr float EaseRate = 4;   // of the full lean per second
constexpr float SloshRate = 9;  // radians per second of the rocking

float Towards(float from, float goal, float step) {
    return from < goal ? std::min(goal, from + step) : std::max(goal, from - step);
}

void ShowWhile(const platform::Ref<platform::GameObject>& bubble, bool shown) {
    if (bubble && bubble->activeSelf() != shown) bubble->SetActive(shown);
}
}  // namespace

void TipBackNudge::Start() {
    ShowWhile(bubble, false);
    ShowWhile(steeperBubble, false);
}

float TipBackNudge::Along(platform::Vec3 sample) const {
    return sample.x * down.x + sample.y * down.y;
}

bool TipBackNudge::Nudges(platform::Vec3 sample) const {
    return Along(sample) > halfway && !TippedOutOfUpright(sample);
}

bool TipBackNudge::AsksSteeper(platform::Vec3 sample) const {
    const float along = Along(sample);
    return steeperBubble && along > steeperFrom && along < steepEnough &&
           TippedOutOfUpright(sample);
}

void TipBackNudge::Update() {
    const LevelBase* level = gameObject().GetComponent<LevelBase>();
    const bool resting = level && level->IsPassed();
    const platform::Vec3 sample = world().input().Acceleration();
    const bool nudging = !resting && Nudges(sample);
    const bool steeper = !resting && AsksSteeper(sample);
    ShowWhile(bubble, nudging);
    ShowWhile(steeperBubble, steeper);

    // Held upright the mover leans and sloshes; lying sloped it rolls as far as the slope.
    const float step = EaseRate * world().time().deltaTime;
    const bool wasAtRest = amount == 0 && rolled == 0;
    amount = Towards(amount, nudging ? 1.0f : 0.0f, step);
    rolled = Towards(rolled, steeper ? Along(sample) / steepEnough : 0.0f, step);
    // At rest the mover is left alone (the ball can be dragged); a new lean starts from
    // wherever it is now.
    if (!mover || (wasAtRest && amount == 0 && rolled == 0)) return;
    if (wasAtRest) {
        rest = mover->localPosition();
        restRotation = mover->localRotation();
    }
    const float rock = std::sin(static_cast<float>(world().time().time) * SloshRate);
    mover->SetLocalPosition(rest + lean * (amount * (0.8f + 0.2f * rock)) + roll * rolled);
    mover->SetLocalRotation(restRotation + slosh * amount * rock);
}
