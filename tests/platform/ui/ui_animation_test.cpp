/*
 * Plays short effects on a panel and checks that each one moves it and then puts it back exactly
 * where it was. Each test records the rest scale or place before the play, steps the world frame
 * by frame, and compares with exact equality at the end, so that repeated plays cannot add up to a
 * drift. The shared counter finished tells a play that ran to its end from one that was cut short.
 */
#include "platform/ui/ui_animation.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/world.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui_factory.hpp"
#include "tests/platform/ui/ui_fixture.hpp"

using platform::UiAnimation;
using platform::UiAnimationKind;
using platform::Vec2;
using platform::Vec3;

namespace {

class UiAnimationTest : public UiFixture {
  protected:
    UiAnimation* Make(UiAnimationKind kind) {
        platform::Image* coins = platform::ui::CreatePanel(*world, nullptr, "Coins", {300, 120});
        // A rest scale other than 1 shows that an animation returns to the object's own scale and
        // not to a fixed 1.
        coins->gameObject().SetLocalScale({1.5f, 1.5f, 1});
        UiAnimation* animation = coins->gameObject().AddComponent<UiAnimation>();
        animation->kind = kind;
        animation->onFinished.AddListener([this] { ++finished; });
        return animation;
    }
    // Adds the change in scale to the distance moved, so one number shows movement whether a kind
    // scales the object or shifts it. The units are mixed, so it serves as a sign of movement and
    // not as a measure.
    static float Distance(const platform::GameObject& o, Vec3 scale, Vec2 place) {
        return std::fabs(o.localScale().x - scale.x) + (o.position().xy() - place).Length();
    }
    int finished = 0;
};

TEST_F(UiAnimationTest, EveryKindMovesAndEndsExactlyAtRest) {
    for (UiAnimationKind kind : {UiAnimationKind::PunchScale, UiAnimationKind::Shake,
                                 UiAnimationKind::Pulse, UiAnimationKind::Hop}) {
        finished = 0;
        UiAnimation* animation = Make(kind);
        platform::GameObject& object = animation->gameObject();
        const Vec3 scale = object.localScale();
        const Vec2 place = object.position().xy();
        animation->PlayForward();
        float furthest = 0;
        // Thirty frames are 0.5 s, by which time each kind must have ended with its default
        // duration.
        for (int i = 0; i < 30; ++i) {
            Step();
            furthest = std::max(furthest, Distance(object, scale, place));
        }
        EXPECT_GT(furthest, 0.05f) << static_cast<int>(kind) << ": it moves";
        EXPECT_FALSE(animation->IsPlaying());
        EXPECT_EQ(object.localScale(), scale) << static_cast<int>(kind);
        EXPECT_EQ(object.position().xy(), place) << static_cast<int>(kind);
        EXPECT_EQ(finished, 1);
        world->Destroy(&object);
    }
}

TEST_F(UiAnimationTest, PlayingAgainMidWayStartsOverFromTheSameRest) {
    UiAnimation* animation = Make(UiAnimationKind::PunchScale);
    const Vec3 rest = animation->gameObject().localScale();
    // Each Play but the last is cut off after four frames, so five starts give one finish. If a
    // restart took the half-animated scale as its rest, the final scale would be off.
    for (int i = 0; i < 5; ++i) {
        animation->Play();
        Step(4);
    }
    RunFor(0.6);
    EXPECT_EQ(animation->gameObject().localScale(), rest);
    EXPECT_EQ(finished, 1) << "interrupted plays do not finish";
}

TEST_F(UiAnimationTest, AnEndlessPulseRunsUntilStoppedOrDisabled) {
    UiAnimation* animation = Make(UiAnimationKind::Pulse);
    animation->loops = -1;
    const Vec3 rest = animation->gameObject().localScale();
    animation->Play();
    RunFor(2);
    EXPECT_TRUE(animation->IsPlaying());
    Step(5);
    animation->gameObject().SetActive(false);
    // No frame runs between the disabling and these checks: the stop and the return to rest must
    // happen inside SetActive.
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_EQ(animation->gameObject().localScale(), rest);
    EXPECT_EQ(finished, 0);
}

// A player who asked for less motion: endless loops (decoration) stay at rest, a one-off
// animation (the answer to a touch) still plays.
TEST_F(UiAnimationTest, WithReducedMotionOnlyEndlessLoopsHoldStill) {
    platform::ScreenInfo screen = backend.Screen();
    screen.reduceMotion = true;
    backend.SetScreen(screen);
    // Lets a frame take in the changed screen before an animation starts.
    Step();
    UiAnimation* pulse = Make(UiAnimationKind::Pulse);
    pulse->loops = -1;
    const Vec3 rest = pulse->gameObject().localScale();
    pulse->Play();
    RunFor(1);
    EXPECT_FALSE(pulse->IsPlaying());
    EXPECT_EQ(pulse->gameObject().localScale(), rest);

    UiAnimation* punch = Make(UiAnimationKind::PunchScale);
    punch->Play();
    EXPECT_TRUE(punch->IsPlaying());
    RunFor(1);
    EXPECT_EQ(finished, 1);
}

// A caller that asks for the play every frame (as long as a condition holds): by default each
// request starts over, so the play never ends; with restartWhilePlaying off the play under way
// runs to its end, and a request after the end starts the next one.
TEST_F(UiAnimationTest, RequestsEveryFrameEndThePlayOnlyWhenItRunsOn) {
    for (bool restart : {true, false}) {
        SCOPED_TRACE(restart ? "restarting" : "running on");
        finished = 0;
        UiAnimation* animation = Make(UiAnimationKind::Pulse);
        animation->duration = 0.5f;
        animation->restartWhilePlaying = restart;
        int started = 0;
        animation->onStarted.AddListener([&started] { ++started; });
        const Vec3 rest = animation->gameObject().localScale();
        // A play of 0.5 s lasts about 30 of these 36 frames. When restarting, each request is a
        // new start and none finishes; when running on, the first play finishes, the next request
        // starts a second, and the loop ends while that one is still under way.
        for (int frame = 0; frame < 36; ++frame) {  // 0.6 s
            animation->PlayForward();
            Step();
        }
        EXPECT_EQ(finished, restart ? 0 : 1);
        EXPECT_EQ(started, restart ? 36 : 2) << "the request after the end starts a new play";
        animation->Stop();
        EXPECT_EQ(animation->gameObject().localScale(), rest);
        world->Destroy(&animation->gameObject());
    }
}

// Three hops of 0.5 s: each rises to its strength straight above the rest place, never below
// it, and lands there between the hops.
TEST_F(UiAnimationTest, EachHopRisesByItsStrengthAndLandsBetweenHops) {
    UiAnimation* animation = Make(UiAnimationKind::Hop);
    animation->duration = 0.5f;
    animation->loops = 3;
    animation->strength = 80;
    const Vec2 rest = animation->gameObject().position().xy();
    animation->Play();
    float highest = 0;
    float lowest = 0;
    int landings = 0;
    bool up = false;
    for (int i = 0; i < 100; ++i) {
        Step();
        const Vec2 offset = animation->gameObject().position().xy() - rest;
        EXPECT_FLOAT_EQ(offset.x, 0);
        highest = std::max(highest, offset.y);
        lowest = std::min(lowest, offset.y);
        // Two thresholds count a landing once: the object must climb above 40 before a drop below
        // 15 counts. The 100 frames are about 1.67 s, enough for 1.5 s of hops.
        if (offset.y > 40) up = true;
        if (up && offset.y < 15) {
            ++landings;
            up = false;
        }
    }
    EXPECT_NEAR(highest, 80, 1.0f);
    EXPECT_GE(lowest, 0.0f);
    EXPECT_EQ(landings, 3);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(animation->gameObject().position().xy(), rest);
}

}  // namespace
