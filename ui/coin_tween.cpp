/*
 * Moves one coin along a curve in Update, then leaves its growth and fade to tweens. `timer` is
 * the state: Move sets it to 0 to start a flight, and Update does nothing once it is 1. Arrive
 * reports the landing before the fade begins, so the callback does not wait for it; Settle reports
 * it without any fade.
 */
#include "ui/coin_tween.hpp"

#include <utility>

#include "platform/engine/game_object.hpp"
#include "platform/engine/while_alive.hpp"
#include "platform/engine/world.hpp"
#include "platform/tween/object_tweens.hpp"
#include "platform/ui/image.hpp"

void CoinTween::Awake() {
    index = gameObject().SiblingIndex();
    image = gameObject().GetComponent<platform::Image>();
}

void CoinTween::Move(platform::Vec3 start, platform::Vec3 center, platform::Vec3 target,
                     platform::Function<void()> action) {
    gameObject().SetActive(true);
    returnAction = std::move(action);
    // The last arrival left the coin transparent and at twice its size, so both are restored for
    // the new flight.
    if (image) image->SetColor({1, 1, 1, 1});
    gameObject().SetLocalScale({1, 1, 1});
    startPos = start;
    endPos = center;
    targetPos = target;
    gameObject().SetPosition(startPos);
    timer = 0;
}

platform::Vec3 CoinTween::GetBezierPos(float t, platform::Vec3 start, platform::Vec3 center,
                                       platform::Vec3 end) {
    const float u = 1 - t;
    const auto at = [&](float s, float c, float e) {
        // At t = 0.5 the weights are 0.25, 0.5 and 0.25: start 0, center 10 and end 4 give 6.
        return (u * u * s + 2 * t * u * c) + t * t * e;
    };
    return {at(start.x, center.x, end.x), at(start.y, center.y, end.y),
            at(start.z, center.z, end.z)};
}

void CoinTween::Update() {
    if (timer == 1) return;
    // The position is drawn before the timer moves on: the coin never snaps onto the target.
    gameObject().SetPosition(GetBezierPos(timer, startPos, endPos, targetPos));
    // The coin with index 5 advances 1.5 times as fast and lands after about 0.67 seconds, which
    // spreads out the arrivals.
    timer += world().time().deltaTime * (1 + 0.1f * static_cast<float>(index));
    if (timer < 0) {
        timer = 0;
        return;
    }
    // The clamp to exactly 1 is what lets the equality test at the top stop the next Update.
    if (timer > 1) timer = 1;
    if (timer < 1) return;
    Arrive();
}

void CoinTween::Settle() {
    if (!gameObject().activeSelf()) return;
    // Read before timer is overwritten. The callback runs last, so a new Move made from it is not
    // undone here.
    const bool flying = timer < 1;
    timer = 1;
    gameObject().SetActive(false);
    if (flying && returnAction) returnAction();
}

void CoinTween::Arrive() {
    if (returnAction) returnAction();
    platform::ScaleTo(gameObject(), {2, 2, 2}, ArrivalSeconds);
    if (image) {
        image->TweenColor({1, 1, 1, 0}, ArrivalSeconds, false)
            .OnComplete(platform::WhileAlive(
                this, [](CoinTween& coin) { coin.gameObject().SetActive(false); }));
    }
}
