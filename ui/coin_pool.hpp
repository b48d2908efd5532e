#pragma once

#include <functional>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/function.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/vec3.hpp"

class CoinTween;

// A coin flight: every coin below this node flies from where coins were earned to the coin
// counter, and a callback runs once the last one has arrived. The coins are a fixed set of
// child nodes carrying CoinTween, inactive until a flight; the child named "Mid" marks the
// default middle control point of the curves.
class CoinPool : public platform::Component {
    PLATFORM_COMPONENT(CoinPool, platform::Component)
  public:
    // Every CoinTween below this node, inactive ones included, in hierarchy order (creation).
    std::vector<platform::Ref<CoinTween>> coins;
    platform::Ref<platform::GameObject> midTrans;  // the child "Mid" (creation)
    platform::Function<void()> returnAction;       // runs when every coin has arrived
    int completeCount = 0;                         // coins arrived since the last Show
    int getcoin = 0;                               // the amount given to Show
    int timecoin = 0;                              // amount / coin count: each coin's share
    int finalcoin = 0;                             // timecoin + the remainder: the last coin's
    // World units of one step of the fanned-out control points (scene data): they lie up to
    // 1.5 steps left or right of "Mid" and 0 or 1 step below it.
    float offsetScale = 1;

    // Creation: finds the coins and "Mid".
    void Awake() override;

    // Starts every coin from `pos` towards `targetPos` (world positions). By a coin toss,
    // all coins follow one curve through "Mid", or each bends through its own point near it.
    // A Show before the last one has finished restarts every coin and the count, and the
    // earlier callback never runs. Needs at least one coin.
    void Show(platform::Vec3 pos, platform::Vec3 targetPos, int coin,
              platform::Function<void()> returnAction);
    // Every coin still in the air lands at once and the shown ones go (CoinTween::Settle):
    // returnAction runs as after the last arrival, if it had not yet. Nothing in flight:
    // nothing happens.
    void Settle();
    // One coin has arrived; after the last one, returnAction runs.
    void TweenComplete();
    // Does nothing: the flight shows coins, the caller pays them.
    void AddCoin(int coin);
};
