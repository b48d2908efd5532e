/*
 * Launches a set of coins together and reports when all have landed. Awake collects the coins and
 * the "Mid" node, which Show needs. Show resets the count and gives each CoinTween the same
 * callback; each landing leads to TweenComplete, which runs returnAction once the count reaches
 * the number of coins.
 */
#include "ui/coin_pool.hpp"

#include <utility>

#include "platform/engine/log.hpp"
#include "platform/engine/while_alive.hpp"
#include "platform/engine/world.hpp"
#include "ui/coin_tween.hpp"

void CoinPool::Awake() {
    coins.clear();
    for (CoinTween* coin : gameObject().GetComponentsInChildren<CoinTween>(true))
        coins.emplace_back(coin);
    midTrans = gameObject().Find("Mid");
}

void CoinPool::Show(platform::Vec3 pos, platform::Vec3 targetPos, int coin,
                    platform::Function<void()> action) {
    if (coins.empty() || !midTrans) {
        platform::LogError("CoinPool: no coins or no \"Mid\" below " + gameObject().name());
        return;
    }
    returnAction = std::move(action);
    getcoin = coin;
    const int count = static_cast<int>(coins.size());
    // Whole-number shares, with the remainder going to finalcoin: 23 over 5 coins gives timecoin 4
    // and finalcoin 4 + 3 = 7.
    timecoin = coin / count;
    finalcoin = timecoin + coin % count;
    completeCount = 0;

    const auto arrived = platform::WhileAlive(this, [](CoinPool& pool) { pool.TweenComplete(); });
    const platform::Vec3 mid = midTrans->position();
    platform::Random& random = world().random();
    const bool oneCurve = random.Range(0, 2) == 1;
    for (const platform::Ref<CoinTween>& tween : coins) {
        if (!tween) continue;
        platform::Vec3 center = mid;
        if (!oneCurve) {
            // The engine's integer range with bounds 0 and -2 gives 0 or -1.
            center += platform::Vec3(random.Range(-1.5f, 1.5f),
                                     static_cast<float>(random.Range(0, -2)), 0) *
                      offsetScale;
        }
        tween->Move(pos, center, targetPos, arrived);
    }
}

void CoinPool::Settle() {
    // Each coin still flying calls back into TweenComplete from inside this loop, so returnAction
    // can run before Settle returns.
    for (const platform::Ref<CoinTween>& tween : coins)
        if (tween) tween->Settle();
}

void CoinPool::TweenComplete() {
    ++completeCount;
    // Testing for equality makes returnAction run on the landing that completes the set and not on
    // an earlier one.
    if (completeCount == static_cast<int>(coins.size()) && returnAction) returnAction();
}

void CoinPool::AddCoin(int) {}
