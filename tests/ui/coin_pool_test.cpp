#include "ui/coin_pool.hpp"

#include <string>
#include <vector>

#include "platform/ui/image.hpp"
#include "tests/support/world_fixture.hpp"
#include "ui/coin_tween.hpp"

namespace {

using platform::Vec3;

TEST(CoinTweenBezierTest, StartsAtTheStartEndsAtTheEndAndWeighsTheMiddle) {
    const Vec3 start{0, 0, 0}, center{100, 200, 4}, end{400, 0, 8};
    const Vec3 atStart = CoinTween::GetBezierPos(0, start, center, end);
    const Vec3 atEnd = CoinTween::GetBezierPos(1, start, center, end);
    const Vec3 half = CoinTween::GetBezierPos(0.5f, start, center, end);
    EXPECT_FLOAT_EQ(atStart.x, 0);
    EXPECT_FLOAT_EQ(atStart.y, 0);
    EXPECT_FLOAT_EQ(atEnd.x, 400);
    EXPECT_FLOAT_EQ(atEnd.z, 8);
    EXPECT_FLOAT_EQ(half.x, 0.25f * 0 + 0.5f * 100 + 0.25f * 400);
    EXPECT_FLOAT_EQ(half.y, 100);
    EXPECT_FLOAT_EQ(half.z, 4);
}

// A pool of `count` coins (sibling indices 1..count: "Mid" comes first) that records when
// each coin arrives.
class CoinPoolTest : public WorldFixture {
  protected:
    void Build(int count) {
        world->BeginBuild();
        platform::GameObject* root = world->CreateObject("CoinFlight");
        world->CreateObject("Mid", root)->SetLocalPosition({500, 900, 0});
        for (int i = 0; i < count; ++i) {
            platform::GameObject* coin = world->CreateObject("Coin" + std::to_string(i), root);
            coin->AddComponent<platform::Image>();
            coin->AddComponent<CoinTween>();
            coin->SetActive(false);
        }
        pool = root->AddComponent<CoinPool>();
        world->CompleteBuild({root});
    }
    void Show(int amount) {
        pool->Show({100, 100, 0}, {900, 1800, 0}, amount, [this] { ++returned; });
    }
    int Arrived() const {
        int n = 0;
        for (const auto& coin : pool->coins)
            if (coin->timer == 1) ++n;
        return n;
    }

    platform::Ref<CoinPool> pool;
    int returned = 0;
};

TEST_F(CoinPoolTest, FindsItsCoinsAndSplitsTheAmount) {
    Build(10);
    ASSERT_EQ(pool->coins.size(), 10u);
    ASSERT_TRUE(pool->midTrans);
    struct Case {
        int amount, each, last;
    };
    for (const Case c : {Case{40, 4, 4}, Case{43, 4, 7}, Case{5, 0, 5}, Case{0, 0, 0}}) {
        SCOPED_TRACE(c.amount);
        Show(c.amount);
        EXPECT_EQ(pool->getcoin, c.amount);
        EXPECT_EQ(pool->timecoin, c.each);
        EXPECT_EQ(pool->finalcoin, c.last);
        EXPECT_EQ(pool->completeCount, 0);
    }
}

TEST_F(CoinPoolTest, TheFastestCoinArrivesFirstAndTheCallbackRunsOnceAfterTheLast) {
    Build(5);  // sibling indices 1..5: 1/1.1 s .. 1/1.5 s
    Show(40);
    for (const auto& coin : pool->coins) EXPECT_TRUE(coin->gameObject().activeSelf());
    // At 60 frames a second index 5 needs about 40 frames (1 / 1.5 s) and index 1 about 55
    // (1 / 1.1 s); a frame either way for the float sums.
    Step(38);
    EXPECT_EQ(Arrived(), 0);
    Step(3);
    EXPECT_EQ(Arrived(), 1);
    EXPECT_EQ(pool->coins.back()->timer, 1);
    Step(12);
    EXPECT_EQ(Arrived(), 4);
    EXPECT_EQ(returned, 0);
    Step(3);
    EXPECT_EQ(returned, 1);
    // They grow and fade, then go out.
    RunFor(CoinTween::ArrivalSeconds + 0.05);
    for (const auto& coin : pool->coins) EXPECT_FALSE(coin->gameObject().activeSelf());
    RunFor(1.0);
    EXPECT_EQ(returned, 1);
}

TEST_F(CoinPoolTest, FlightsFollowTheGamesTimeScale) {
    Build(1);  // index 1: 1/1.1 s at normal speed
    world->SetTimeScale(0.5f);
    Show(10);
    RunFor(1.5);
    EXPECT_EQ(returned, 0);
    RunFor(0.4);
    EXPECT_EQ(returned, 1);

    world->SetTimeScale(0);
    Show(10);
    RunFor(0.1);
    const Vec3 held = pool->coins.front()->gameObject().position();
    RunFor(2.0);
    EXPECT_EQ(returned, 1);
    EXPECT_FLOAT_EQ(pool->coins.front()->gameObject().position().x, held.x);
}

TEST_F(CoinPoolTest, ASecondShowRestartsTheCoinsAndOnlyItsCallbackRuns) {
    Build(3);
    int first = 0;
    pool->Show({0, 0, 0}, {900, 1800, 0}, 10, [&first] { ++first; });
    RunFor(0.5);
    Show(20);
    RunFor(1.5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(returned, 1);
    EXPECT_EQ(pool->completeCount, 3);
}

// Settled with the clock stopped: the coins in the air land at once, those already growing
// and fading go too, and the callback runs exactly once, whenever the settling comes.
TEST_F(CoinPoolTest, SettlingLandsEveryCoinAtOnceAndRunsTheCallbackOnce) {
    const auto active = [this] {
        int n = 0;
        for (const auto& coin : pool->coins) n += coin->gameObject().activeSelf();
        return n;
    };
    // Seconds after the Show: none arrived, the fastest arrived (index 4: 1/1.4 s) and is
    // fading, all arrived with some still fading.
    for (const double after : {0.2, 0.8, 1.05}) {
        SCOPED_TRACE(after);
        Build(4);
        returned = 0;
        Show(40);
        RunFor(after);
        const int arrivedBefore = Arrived();
        world->SetTimeScale(0);
        pool->Settle();
        EXPECT_EQ(returned, 1);
        EXPECT_EQ(Arrived(), 4);
        EXPECT_EQ(pool->completeCount, 4);
        EXPECT_EQ(active(), 0) << arrivedBefore << " had arrived";
        pool->Settle();
        world->SetTimeScale(1);
        RunFor(1.5);
        EXPECT_EQ(returned, 1);
        EXPECT_EQ(active(), 0);
        // The pool flies again as before.
        Show(40);
        RunFor(1.0);
        EXPECT_EQ(returned, 2);
        world->Destroy(&pool->gameObject());
        Step();
    }
}

TEST_F(CoinPoolTest, SettlingAnIdlePoolDoesNothing) {
    Build(3);
    pool->Settle();
    EXPECT_EQ(returned, 0);
    EXPECT_EQ(pool->completeCount, 0);
    for (const auto& coin : pool->coins) EXPECT_FALSE(coin->gameObject().activeSelf());
}

TEST_F(CoinPoolTest, APoolWithoutCoinsLogsAndRunsNothing) {
    Build(0);
    Show(40);
    EXPECT_EQ(log.Texts(platform::LogLevel::Error).size(), 1u);
    EXPECT_EQ(returned, 0);
}

}  // namespace
