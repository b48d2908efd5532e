/*
 * Drives a TweenRunner by hand, with chosen scaled and real time steps, and checks what its tweens
 * and delayed calls write and when their callbacks run. A tween is created through the runner,
 * configured through the returned Tween handle and advanced by Update; setters, OnUpdate and
 * OnComplete report into counters or the shared events list. Later tests cover killing, targets
 * that die, and callbacks that change the runner while it is stepping. Since the runner is shared
 * by the cases inside a test, loops must leave nothing active before the next case.
 */
#include "platform/tween/tween_runner.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/color.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/vec2.hpp"
#include "platform/engine/vec3.hpp"

using platform::Color;
using platform::Ease;
using platform::LoopType;
using platform::Object;
using platform::Ref;
using platform::Tween;
using platform::TweenRunner;
using platform::Vec2;
using platform::Vec3;

namespace {

// A scene object stand-in that counts the writes of the value it carries.
class Target : public Object {
  public:
    // Marks the object dead without freeing it, so a test can still read value and writes
    // afterwards.
    void Destroy() { MarkDestroyed(); }

    float value = 0;
    int writes = 0;
};

class TweenRunnerTest : public ::testing::Test {
  protected:
    // A float tween of target.value, from its value when the tween starts.
    Tween ValueTo(Target& target, float end, float duration) {
        // The closures hold a raw pointer, so they are valid only as long as the runner stops
        // calling them once the object behind the Ref is gone.
        Target* t = &target;
        return runner.To(
            Ref<Object>(t), [t] { return t->value; },
            [t](float v) {
                t->value = v;
                ++t->writes;
            },
            end, duration);
    }
    // Steps `count` times by `dt` of scaled and real time alike.
    void Step(float dt, int count = 1) {
        for (int i = 0; i < count; ++i) runner.Update(dt, dt);
    }

    // Outlives the locals of a test body, so callbacks that capture those by reference must not
    // run during teardown.
    TweenRunner runner;
    Target target;
    std::vector<std::string> events;
};

// --- Delayed calls ---

TEST_F(TweenRunnerTest, DelayedCallFollowsItsClock) {
    struct Case {
        const char* name;
        bool realTime;
        float scaledDt;
        float unscaledDt;
        int steps;
        bool fired;
    };
    // Two steps of 0.24 give 0.48, just short of the 0.5 s delay; at half speed four steps of
    // 0.125 reach it exactly and three stop at 0.375.
    const Case cases[] = {
        {"real time runs at time scale 0", true, 0.0f, 0.25f, 2, true},
        {"real time not yet due", true, 0.0f, 0.24f, 2, false},
        {"scaled time stands still at time scale 0", false, 0.0f, 1.0f, 10, false},
        {"scaled time at half speed", false, 0.125f, 0.25f, 4, true},
        {"scaled time at half speed, not yet due", false, 0.125f, 0.25f, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        runner.DelayedCall(
            0.5f, [&] { ++calls; }, c.realTime);
        for (int i = 0; i < c.steps; ++i) runner.Update(c.scaledDt, c.unscaledDt);
        EXPECT_EQ(calls, c.fired ? 1 : 0);
        // Drops the calls that never came due; they hold a reference to this pass's counter and
        // would otherwise carry on into the next case.
        runner.KillAll();
    }
}

TEST_F(TweenRunnerTest, DelayedCallFiresAtTheFirstStepThatReachesItsDelay) {
    struct Case {
        float delay;
        float dt;
        int firingStep;
    };
    // The firing step is the delay divided by dt, rounded up: 0.5 / 0.3 gives 2. Thirty float
    // steps of 1/60 may add up to slightly less than 0.5, yet the call must not slip to step 31.
    // Zero and negative delays wait for the first step instead of firing at creation.
    const Case cases[] = {
        {0.5f, 1.0f / 60, 30}, {0.5f, 0.1f, 5}, {0.5f, 0.3f, 2},  {0.02f, 1.0f / 60, 2},
        {2.0f, 1.0f / 30, 60}, {0.0f, 0.1f, 1}, {-1.0f, 0.1f, 1}, {0.5f, 5.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "delay " << c.delay << " dt " << c.dt);
        int firedAt = 0;
        int step = 0;
        runner.DelayedCall(c.delay, [&] { firedAt = step; });
        // Zero means not fired yet, and the cap turns a call that never fires into a failure
        // rather than a hang.
        while (step < 1000 && firedAt == 0) {
            ++step;
            Step(c.dt);
        }
        EXPECT_EQ(firedAt, c.firingStep);
        Step(c.dt, 3);
        EXPECT_EQ(firedAt, c.firingStep) << "fired once only";
    }
}

TEST_F(TweenRunnerTest, LaterDelayedCallsCancelNothingAndDueCallsFireInOrder) {
    runner.DelayedCall(0.5f, [&] { events.push_back("first"); });
    Step(0.1f, 2);
    runner.DelayedCall(0.5f, [&] { events.push_back("second"); });
    runner.DelayedCall(0.3f, [&] { events.push_back("third"); });
    runner.DelayedCall(0.3f, [&] { events.push_back("fourth"); });
    Step(0.1f, 2);
    EXPECT_TRUE(events.empty());
    Step(0.1f);  // t = 0.5: the first, and the two made at 0.2 with 0.3 s, in creation order
    EXPECT_EQ(events, (std::vector<std::string>{"first", "third", "fourth"}));
    Step(0.1f, 2);  // t = 0.7
    EXPECT_EQ(events, (std::vector<std::string>{"first", "third", "fourth", "second"}));
    EXPECT_EQ(runner.ActiveCount(), 0);
}

TEST_F(TweenRunnerTest, DelayedCallOfADestroyedOwnerDoesNothing) {
    // One owner is only marked destroyed and this one is really freed; both must silence their
    // calls. Each call adds a different power of ten, so the total tells which of them ran.
    auto deleted = std::make_unique<Target>();
    int calls = 0;
    runner.DelayedCall(
        0.5f, [&] { ++calls; }, true, Ref<Object>(&target));
    runner.DelayedCall(
        0.5f, [&] { calls += 10; }, true, Ref<Object>(deleted.get()));
    Target survivor;
    runner.DelayedCall(
        0.5f, [&] { calls += 100; }, true, Ref<Object>(&survivor));
    Step(0.25f);
    target.Destroy();
    deleted.reset();
    // Calls of dead owners leave the count at once, before another step runs.
    EXPECT_EQ(runner.ActiveCount(), 1);
    Step(0.25f, 2);
    EXPECT_EQ(calls, 100);

    // An owner that is already gone when the call is made is still an owner.
    Target gone;
    gone.Destroy();
    runner.DelayedCall(
        0.1f, [&] { calls += 1000; }, true, Ref<Object>(&gone));
    Step(0.25f, 2);
    EXPECT_EQ(calls, 100);
}

TEST_F(TweenRunnerTest, DelayedCallHandleCanCancelOrForceTheCall) {
    int calls = 0;
    Tween cancelled = runner.DelayedCall(0.5f, [&] { calls += 1; });
    Tween forced = runner.DelayedCall(0.5f, [&] { calls += 10; });
    cancelled.Kill();
    // Completing a delayed call runs it immediately, and the step past its due time must not run
    // it again.
    forced.Kill(true);
    EXPECT_EQ(calls, 10);
    Step(1.0f);
    EXPECT_EQ(calls, 10);
    EXPECT_FALSE(cancelled.IsActive());
    EXPECT_FALSE(forced.IsActive());
}

// --- Values and eases ---

TEST_F(TweenRunnerTest, ValuesFollowTheEaseFromTheStartValueToTheEnd) {
    struct Case {
        Ease ease;
        bool setEase;
        double (*formula)(double);
    };
    // Values run from 2 to 10, so each expectation is 2 + 8 * formula(t): OutQuad at 0.25 is
    // 0.4375, which gives 5.5. The first case sets no ease and so depends on the default being
    // OutQuad.
    const Case cases[] = {
        {Ease::OutQuad, false, [](double t) { return 1 - (1 - t) * (1 - t); }},  // the default
        {Ease::Linear, true, [](double t) { return t; }},
        {Ease::InCubic, true, [](double t) { return t * t * t; }},
        {Ease::InOutSine, true, [](double t) { return -(std::cos(3.14159265358979 * t) - 1) / 2; }},
        {Ease::OutBack, true,
         [](double t) { return 1 + 2.70158 * std::pow(t - 1, 3) + 1.70158 * std::pow(t - 1, 2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::EaseName(c.ease));
        target.value = 2;
        Tween tween = ValueTo(target, 10, 1.0f);
        if (c.setEase) tween.SetEase(c.ease);
        EXPECT_EQ(target.writes, 0) << "nothing is written at creation";
        for (double t : {0.25, 0.5, 0.75}) {
            Step(0.25f);
            EXPECT_NEAR(target.value, 2 + 8 * c.formula(t), 1e-4) << "t=" << t;
        }
        Step(0.25f);
        EXPECT_EQ(target.value, 10.0f);
        EXPECT_FALSE(tween.IsActive());
        // The target is shared by the cases, and the next one expects no writes right after
        // creation.
        target.writes = 0;
    }
}

TEST_F(TweenRunnerTest, VectorAndColorTweensInterpolateEveryComponent) {
    Vec2 v2;
    Vec3 v3{1, 2, 3};
    Color color{1, 1, 1, 1};
    runner.FromTo([&](Vec2 v) { v2 = v; }, Vec2{0, 10}, Vec2{10, 0}, 1.0f).SetEase(Ease::Linear);
    runner.To([&] { return v3; }, [&](const Vec3& v) { v3 = v; }, Vec3{3, 4, 5}, 1.0f)
        .SetEase(Ease::Linear);
    runner.To([&] { return color; }, [&](Color c) { color = c; }, Color{1, 0, 0, 0}, 1.0f)
        .SetEase(Ease::Linear);
    // Half way under Linear all components are exact binary fractions, so plain equality works;
    // the red channel, equal at both ends, must stay at 1.
    Step(0.5f);
    EXPECT_EQ(v2, (Vec2{5, 5}));
    EXPECT_EQ(v3, (Vec3{2, 3, 4}));
    EXPECT_EQ(color, (Color{1, 0.5f, 0.5f, 0.5f}));
    Step(0.5f);
    EXPECT_EQ(v2, (Vec2{10, 0}));
    EXPECT_EQ(v3, (Vec3{3, 4, 5}));
    EXPECT_EQ(color, (Color{1, 0, 0, 0}));
}

TEST_F(TweenRunnerTest, LastStepLandsExactlyOnTheEndAndCompletesInThatStep) {
    int completions = 0;
    int updates = 0;
    target.value = 0.1f;
    // Adding the difference of 0.3f and 0.1f back to 0.1f need not round to 0.3f, so the last
    // write has to be the given end itself and not an interpolated value.
    ValueTo(target, 0.3f, 1.0f)
        .SetEase(Ease::OutElastic)
        .OnUpdate([&] { ++updates; })
        .OnComplete([&] {
            ++completions;
            EXPECT_EQ(target.value, 0.3f) << "the end is written before the completion";
            EXPECT_EQ(updates, 4) << "the last step's OnUpdate runs before the completion";
        });
    Step(0.3f, 3);
    EXPECT_EQ(completions, 0);
    Step(0.3f);  // 0.1 s left, a 0.3 s step
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(target.value, 0.3f);
    // A value the tween would never write, so any late write shows.
    target.value = -1;
    Step(0.3f, 3);
    EXPECT_EQ(target.value, -1.0f) << "an ended tween writes no more";
    EXPECT_EQ(target.writes, 4);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenRunnerTest, ZeroLengthTweenJumpsToTheEndAtItsFirstStep) {
    int completions = 0;
    target.value = 3;
    ValueTo(target, 7, 0.0f).OnComplete([&] { ++completions; });
    // A negative duration counts as zero length, but the delay still holds: the jump to 9 comes
    // only when the 0.5 s have passed.
    ValueTo(target, 9, -2.0f).SetDelay(0.5f);
    EXPECT_EQ(target.value, 3.0f);
    // A step of no time at all is enough to finish a zero-length tween without a delay.
    Step(0.0f);
    EXPECT_EQ(target.value, 7.0f);
    EXPECT_EQ(completions, 1);
    Step(0.5f);
    EXPECT_EQ(target.value, 9.0f);
    EXPECT_EQ(runner.ActiveCount(), 0);
}

TEST_F(TweenRunnerTest, StartValueIsReadWhenTheDelayEndsAndLeftoverTimeRunsTheTween) {
    target.value = 0;
    ValueTo(target, 10, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
    Step(0.25f);
    target.value = 5;  // changed during the delay: the tween starts from here
    Step(0.25f);       // the delay ends exactly: the start value is written
    EXPECT_EQ(target.value, 5.0f);
    EXPECT_EQ(target.writes, 1);
    Step(0.5f);
    // Half way from the 5 read at the end of the delay to 10; a start value read at creation would
    // give 5 instead.
    EXPECT_FLOAT_EQ(target.value, 7.5f);

    // The first tween has half its time left and would keep writing to the same target.
    runner.KillAll();
    target.value = 0;
    ValueTo(target, 10, 1.0f).SetDelay(0.3f).SetEase(Ease::Linear);
    Step(0.5f);  // 0.3 s of delay, 0.2 s of tween
    EXPECT_FLOAT_EQ(target.value, 2.0f);
}

TEST_F(TweenRunnerTest, FromToStartsFromTheGivenValue) {
    std::vector<float> written;
    runner.FromTo([&](float v) { written.push_back(v); }, 10.0f, 0, 10.0f).SetEase(Ease::Linear);
    EXPECT_TRUE(written.empty());
    Step(2.5f, 4);
    EXPECT_EQ(written, (std::vector<float>{7.5f, 5, 2.5f, 0}));
}

// --- Loops ---

TEST_F(TweenRunnerTest, LoopsRestartYoyoAndCarryLeftoverTime) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        float dt;
        std::vector<float> values;  // after each step; the last step ends the tween
    };
    // The restart x3 case passes 1.2 s at 0.2 into the second cycle, hence 2. At 2.0 s it shows 0,
    // the start of the third cycle, because a boundary belongs to the next cycle unless it ends
    // the tween. At 3.2 s it stops on 10. For yoyo x2, 1.2 s is 0.2 into the way back, hence 8.
    // Zero loops behave like one.
    const Case cases[] = {
        {"restart x3", 3, LoopType::Restart, 0.4f, {4, 8, 2, 6, 0, 4, 8, 10}},
        {"yoyo x2 ends at the start", 2, LoopType::Yoyo, 0.4f, {4, 8, 8, 4, 0}},
        {"yoyo x3 ends at the end", 3, LoopType::Yoyo, 0.4f, {4, 8, 8, 4, 0, 4, 8, 10}},
        {"restart x3, steps longer than a cycle", 3, LoopType::Restart, 1.25f, {2.5f, 5, 10}},
        {"yoyo x4, one step over two cycles", 4, LoopType::Yoyo, 2.5f, {5, 0}},
        {"one loop", 1, LoopType::Yoyo, 0.5f, {5, 10}},
        {"zero counts as one", 0, LoopType::Restart, 0.5f, {5, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int completions = 0;
        target.value = 0;
        Tween tween = ValueTo(target, 10, 1.0f)
                          .SetEase(Ease::Linear)
                          .SetLoops(c.loops, c.type)
                          .OnComplete([&] { ++completions; });
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            // Checked before each step, the last included, so completion can come only in the step
            // that ends the final cycle.
            EXPECT_EQ(completions, 0);
            Step(c.dt);
            EXPECT_NEAR(target.value, c.values[i], 1e-5) << "after step " << i + 1;
        }
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenRunnerTest, EndlessLoopsNeverComplete) {
    int completions = 0;
    target.value = 0;
    Tween restart = ValueTo(target, 10, 1.0f).SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] {
        ++completions;
    });
    float yoyoValue = 0;
    Tween yoyo = runner.FromTo([&](float v) { yoyoValue = v; }, 0.0f, 360, 2.0f)
                     .SetEase(Ease::Linear)
                     .SetLoops(-1, LoopType::Yoyo)
                     .OnComplete([&] { ++completions; });
    Step(0.25f, 401);  // 100.25 s
    // 100.25 s leave 0.25 s in a 1 s cycle, so 2.5.
    EXPECT_NEAR(target.value, 2.5f, 1e-3);
    EXPECT_NEAR(yoyoValue, 45, 1e-2);  // cycle 50 (forward), 0.25 s in
    Step(1000.5f);                     // a huge step: cycle 550 (forward) for the yoyo
    // The total is now 1100.75 s: 0.75 into a 1 s cycle gives 7.5. The yoyo is 0.75 s into a 2 s
    // cycle, so 0.375 * 360 = 135. Tolerances are wider here because rounding grows with the
    // elapsed time.
    EXPECT_NEAR(target.value, 7.5f, 1e-2);
    EXPECT_NEAR(yoyoValue, 135, 1e-1);
    Step(1.0f);  // cycle 551: going back
    EXPECT_NEAR(yoyoValue, 315, 1e-1);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(restart.IsActive());
    EXPECT_TRUE(yoyo.IsActive());
    EXPECT_EQ(runner.ActiveCount(), 2);
}

// --- Time modes, pause ---

TEST_F(TweenRunnerTest, TweensFollowScaledTimeUnlessSetToRealTime) {
    float scaled = 0;
    float real = 0;
    runner.FromTo([&](float v) { scaled = v; }, 0.0f, 1, 1.0f).SetEase(Ease::Linear);
    runner.FromTo([&](float v) { real = v; }, 0.0f, 1, 1.0f).SetEase(Ease::Linear).SetRealTime();
    // Only real time moves here, as at time scale 0, so the two tweens must separate.
    runner.Update(0, 0.5f);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(real, 0.5f);
    runner.Update(0.25f, 0.5f);
    EXPECT_EQ(scaled, 0.25f);
    EXPECT_EQ(real, 1.0f);
}

TEST_F(TweenRunnerTest, BadStepsCountAsZero) {
    float value = 0;
    runner.FromTo([&](float v) { value = v; }, 0.0f, 1, 1.0f).SetEase(Ease::Linear);
    // None of these may rewind the tween, turn its clock into NaN or throw it to the end. The good
    // step that follows gives exactly 0.5, which shows that nothing was left behind.
    for (float dt : {-1.0f, std::nanf(""), INFINITY}) runner.Update(dt, dt);
    EXPECT_EQ(value, 0.0f);
    Step(0.5f);
    EXPECT_EQ(value, 0.5f);
}

TEST_F(TweenRunnerTest, PausedTweenAndItsDelayWaitForPlay) {
    target.value = 0;
    Tween tween = ValueTo(target, 10, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    tween.Pause();
    // Three seconds would cover both the delay and the whole tween if either still ran while
    // paused.
    Step(1.0f, 3);
    EXPECT_EQ(target.writes, 0);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    EXPECT_TRUE(tween.IsPlaying());
    // 0.5 s go to the untouched delay and 0.25 s to the tween, hence 2.5.
    Step(0.75f);
    EXPECT_FLOAT_EQ(target.value, 2.5f);
}

// --- Kill ---

TEST_F(TweenRunnerTest, KillStopsWhereItIsAndKillCompleteJumpsToTheFinalValue) {
    struct Case {
        const char* name;
        bool complete;
        int loops;
        LoopType type;
        float delay;
        float expected;  // value after the kill
        int completions;
    };
    // Completing means going to the value the last cycle would end on: 10 for restart, the start
    // value for yoyo x2. An endless tween has no last cycle and takes the end of one. The cases
    // with a 5 s delay have not read their start when killed, so the yoyo one reads the 5 set
    // during the delay and ends there.
    const Case cases[] = {
        {"kill", false, 1, LoopType::Restart, 0, 5, 0},
        {"kill, complete", true, 1, LoopType::Restart, 0, 10, 1},
        {"kill, complete, yoyo x2 ends at its start", true, 2, LoopType::Yoyo, 0, 0, 1},
        {"kill, complete, endless", true, -1, LoopType::Restart, 0, 10, 1},
        {"kill, complete, still in its delay", true, 1, LoopType::Restart, 5, 10, 1},
        {"kill, complete, in its delay, yoyo x2 reads its start", true, 2, LoopType::Yoyo, 5, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int completions = 0;
        int updates = 0;
        target.value = 0;
        Tween tween = ValueTo(target, 10, 1.0f)
                          .SetEase(Ease::Linear)
                          .SetLoops(c.loops, c.type)
                          .SetDelay(c.delay)
                          .OnUpdate([&] { ++updates; })
                          .OnComplete([&] { ++completions; });
        Step(0.5f);
        if (c.delay > 0) target.value = 5;
        const int updatesBefore = updates;
        tween.Kill(c.complete);
        EXPECT_EQ(target.value, c.expected);
        EXPECT_EQ(completions, c.completions);
        // Completing makes one more OnUpdate along with the final write, while a plain kill makes
        // none.
        EXPECT_EQ(updates - updatesBefore, c.complete ? 1 : 0);
        EXPECT_FALSE(tween.IsActive());
        // Killing an ended tween again must neither write nor complete a second time.
        tween.Kill(true);
        Step(0.5f, 4);
        EXPECT_EQ(target.value, c.expected);
        EXPECT_EQ(completions, c.completions);
    }
    EXPECT_EQ(runner.ActiveCount(), 0);
}

TEST_F(TweenRunnerTest, KillByTargetStopsOnlyThatTargetsTweens) {
    Target other;
    int completions = 0;
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "complete" : "no complete");
        target.value = other.value = 0;
        ValueTo(target, 10, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
        runner.DelayedCall(
            1.0f, [&] { ++completions; }, true, Ref<Object>(&target));
        Tween kept = ValueTo(other, 10, 1.0f).SetEase(Ease::Linear);
        Step(0.5f);
        completions = 0;
        // The count covers the value tween and the delayed call, which share this owner; the
        // repeat below finds nothing left.
        EXPECT_EQ(runner.Kill(Ref<Object>(&target), complete), 2);
        EXPECT_EQ(target.value, complete ? 10.0f : 5.0f);
        EXPECT_EQ(completions, complete ? 2 : 0);
        EXPECT_TRUE(kept.IsActive());
        EXPECT_EQ(runner.Kill(Ref<Object>(&target), complete), 0);
        // A null target matches nothing, so it is no shortcut for killing everything: the tween of
        // the other target goes on to 7.5.
        EXPECT_EQ(runner.Kill(nullptr, complete), 0);
        Step(0.25f);
        EXPECT_EQ(target.value, complete ? 10.0f : 5.0f);
        EXPECT_FLOAT_EQ(other.value, 7.5f);
        runner.KillAll();
        EXPECT_FALSE(kept.IsActive());
    }
}

TEST_F(TweenRunnerTest, HandlesStaySafeAfterTheRunnerIsGone) {
    // A handle that was never given a tween accepts the whole chain of setters and ignores it.
    Tween empty;
    empty.SetDelay(1).SetLoops(2).SetEase(Ease::Linear).OnComplete([] {}).Kill(true);
    EXPECT_FALSE(empty.IsActive());

    int calls = 0;
    auto owned = std::make_unique<TweenRunner>();
    Tween call = owned->DelayedCall(0.1f, [&] { ++calls; });
    // Copies refer to the same call, so both go inactive when the runner is destroyed.
    Tween copy = call;
    EXPECT_TRUE(copy.IsActive());
    owned.reset();
    EXPECT_FALSE(call.IsActive());
    EXPECT_FALSE(copy.IsPlaying());
    // With the runner gone, even a completing kill must not run the call.
    copy.Kill(true);
    copy.Play();
    EXPECT_EQ(calls, 0);
}

// --- Targets that die ---

TEST_F(TweenRunnerTest, TweenWhoseTargetDiesStopsWithoutTouchingIt) {
    struct Case {
        const char* name;
        int stepsBeforeDeath;
        bool dieInOwnCallback;
    };
    const Case cases[] = {
        {"before its first step", 0, false},
        {"half way", 2, false},
        {"inside its own OnUpdate", 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto victim = std::make_unique<Target>();
        Target* t = victim.get();
        int completions = 0;
        int updates = 0;
        Tween tween = ValueTo(*t, 10, 1.0f).OnComplete([&] { ++completions; });
        tween.OnUpdate([&, c, t] {
            ++updates;
            // With two steps before death, the third update destroys the target, just after that
            // step's write and while the runner is still busy with this tween.
            if (c.dieInOwnCallback && updates == c.stepsBeforeDeath + 1) t->Destroy();
        });
        Step(0.25f, c.stepsBeforeDeath);
        int writes = t->writes;
        if (c.dieInOwnCallback) {
            Step(0.25f);  // writes once more, then destroys its target
            ++writes;
        } else {
            t->Destroy();
        }
        // The tween has to count as ended straight after the death, without waiting for another
        // step.
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(runner.ActiveCount(), 0);
        const int updatesAtDeath = updates;
        Step(0.25f, 8);
        // Completing must not write the end value into a dead target or report a completion.
        tween.Kill(true);
        EXPECT_EQ(t->writes, writes);
        EXPECT_EQ(updates, updatesAtDeath);
        EXPECT_EQ(completions, 0);
    }
}

// --- Re-entrancy ---

TEST_F(TweenRunnerTest, CallbacksMayKillTweensDuringTheStep) {
    // Three tweens in creation order; the middle one's OnUpdate acts on the others or itself.
    struct Case {
        const char* name;
        std::vector<std::string> expected;  // one step's writes and completions
        int activeAfter;
    };
    // Each tween logs its name on an ordinary write, name.end when it writes 1, and name.done on
    // completion. The tweens step in creation order, so killing the next one hides c in this same
    // step, while a has already written when b completes it. In the second case b.end and b.done
    // appear once: completing from its own OnUpdate must not repeat itself.
    const Case cases[] = {
        {"kill self", {"a", "b", "c"}, 2},
        {"kill self, complete", {"a", "b", "b.end", "b.done", "c"}, 2},
        {"kill the next one", {"a", "b"}, 2},
        {"kill the previous one, complete", {"a", "b", "a.end", "a.done", "c"}, 2},
        {"kill all of the target", {"a", "b"}, 0},
        {"kill all", {"a", "b"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        // The case name also selects the action in the callback below, so renaming a case means
        // changing its comparison too.
        const std::string action = c.name;
        Tween tweens[3];
        for (int i = 0; i < 3; ++i) {
            const std::string name(1, static_cast<char>('a' + i));
            tweens[i] =
                runner
                    .FromTo(
                        Ref<Object>(&target),
                        [this, name](float v) { events.push_back(v == 1 ? name + ".end" : name); },
                        0.0f, 1, 1.0f)
                    .OnComplete([this, name] { events.push_back(name + ".done"); });
        }
        tweens[1].OnUpdate([&, action] {
            if (action == "kill self") tweens[1].Kill();
            if (action == "kill self, complete") tweens[1].Kill(true);
            if (action == "kill the next one") tweens[2].Kill();
            if (action == "kill the previous one, complete") tweens[0].Kill(true);
            if (action == "kill all of the target") runner.Kill(Ref<Object>(&target));
            if (action == "kill all") runner.KillAll();
        });
        Step(0.25f);
        EXPECT_EQ(events, c.expected);
        EXPECT_EQ(runner.ActiveCount(), c.activeAfter);
        events.clear();
        Step(0.25f);
        // The survivors are only half way after this step, so each adds a single plain write.
        EXPECT_EQ(events.size(), static_cast<std::size_t>(c.activeAfter));
        runner.KillAll();
    }
}

TEST_F(TweenRunnerTest, TweensMadeByCallbacksFirstAdvanceInTheNextStep) {
    float chained = -1;
    runner.DelayedCall(0.5f, [&] {
        events.push_back("call");
        // Even with no delay this must wait for the next step; if new calls ran in the same step,
        // one that schedules itself again could keep that step from ending.
        runner.DelayedCall(0, [&] { events.push_back("call.next"); });
        runner.FromTo([&](float v) { chained = v; }, 0.0f, 1, 1.0f).SetEase(Ease::Linear);
    });
    runner.FromTo([](float) {}, 0.0f, 1, 0.5f).OnComplete([&] {
        events.push_back("tween.done");
        runner.FromTo([&](float v) { events.push_back("from done: " + std::to_string(v)); }, 0.0f,
                      1, 0.0f);
    });
    Step(0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"call", "tween.done"}));
    EXPECT_EQ(chained, -1.0f);
    // These are the call with no delay, the chained tween and the zero-length tween made on
    // completion.
    EXPECT_EQ(runner.ActiveCount(), 3);
    Step(0.25f);
    EXPECT_EQ(events,
              (std::vector<std::string>{"call", "tween.done", "call.next", "from done: 1.000000"}));
    // A quarter second in: the time left over from the step that created the tween is not credited
    // to it.
    EXPECT_EQ(chained, 0.25f);
    EXPECT_EQ(runner.ActiveCount(), 1);
}

TEST_F(TweenRunnerTest, KillByTargetSparesTweensItsCompletionsCreate) {
    int restarted = 0;
    ValueTo(target, 10, 1.0f).OnComplete([&] {
        ValueTo(target, 0, 1.0f).OnComplete([&] { ++restarted; });
    });
    // The tween restarted by the completion is neither counted nor killed, although it has the
    // same target.
    EXPECT_EQ(runner.Kill(Ref<Object>(&target), true), 1);
    EXPECT_EQ(target.value, 10.0f);
    EXPECT_EQ(runner.ActiveCount(), 1);
    // The new tween read 10 as its start, ran its full second back to 0 and completed normally.
    Step(1.0f);
    EXPECT_EQ(target.value, 0.0f);
    EXPECT_EQ(restarted, 1);
}

TEST_F(TweenRunnerTest, CallbacksMayReplaceOrClearThemselves) {
    int first = 0;
    int second = 0;
    int cleared = 0;
    Tween replacing;
    replacing =
        runner.FromTo([](float) {}, 0.0f, 1, 1.0f).OnUpdate([&, big = std::string(64, 'x')] {
            ++first;
            replacing.OnUpdate([&] { ++second; });
            replacing.OnComplete([&] { replacing.OnComplete([] {}); });
        });
    Tween clearing;
    clearing = runner.FromTo([](float) {}, 0.0f, 1, 1.0f).OnUpdate([&, big = std::string(64, 'y')] {
        ++cleared;
        // An empty callback removes the current one, so it runs once in the four steps.
        clearing.OnUpdate(nullptr);
    });
    Step(0.25f, 4);
    EXPECT_EQ(first, 1);
    // The replacement takes over from the second of the four steps.
    EXPECT_EQ(second, 3);
    EXPECT_EQ(cleared, 1);
    EXPECT_FALSE(replacing.IsActive());
}

TEST_F(TweenRunnerTest, UpdateFromACallbackIsRefused) {
    platform::LogCapture log;
    int steps = 0;
    // If the nested call advanced time, its full second would finish the tween and write again,
    // and steps would reach 2.
    runner.FromTo([&](float) { ++steps; }, 0.0f, 1, 1.0f).OnUpdate([&] { runner.Update(1, 1); });
    Step(0.25f);
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(log.Contains("TweenRunner::Update called from a tween callback"));
}

TEST_F(TweenRunnerTest, TweensMadeAfterBeginFrameWaitForTheNextFrame) {
    runner.BeginFrame();  // the frame's time has advanced before this tween exists
    float value = -1;
    runner.FromTo([&](float v) { value = v; }, 0.0f, 1, 1.0f).SetEase(Ease::Linear);
    Step(0.5f);
    // The setter has not run at all, not even with the start value. In the tests above, which
    // never call BeginFrame, a new tween advances in the very next Update.
    EXPECT_EQ(value, -1.0f);
    Step(0.5f);
    // Only the second step counts; had the first been added as well, the tween would already be at
    // 1.
    EXPECT_EQ(value, 0.5f);
}

}  // namespace
