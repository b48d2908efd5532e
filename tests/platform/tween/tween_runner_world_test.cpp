#include <functional>
#include <utility>

#include "platform/engine/component.hpp"
#include "platform/tween/tween_runner.hpp"
#include "tests/support/world_fixture.hpp"

using platform::Ease;
using platform::TweenRunner;

namespace {

// Runs `action` once, in its first Update.
class OneShot : public platform::Component {
    PLATFORM_COMPONENT(OneShot, platform::Component)
  public:
    std::function<void()> action;
    void Update() override {
        if (action) std::exchange(action, nullptr)();
    }
};

class TweenRunnerWorldTest : public WorldFixture {
  protected:
    // A component that, in the first frame's Update, schedules a 0.5 s real-time delayed call
    // and starts a 1 s linear scaled tween; both are made after that frame's clock advanced.
    void ScheduleInFirstUpdate() {
        auto* shot = world->CreateObject("shot")->AddComponent<OneShot>();
        shot->action = [this] {
            TweenRunner& runner = world->Get<TweenRunner>();
            runner.DelayedCall(0.5f, [this] { firedInFrame = world->time().frameCount; });
            runner.FromTo([this](float v) { value = v; }, 0.0f, 1, 1.0f).SetEase(Ease::Linear);
        };
    }
    void ExpectTheyStartInTheNextFrame() {
        Step();
        EXPECT_EQ(value, -1.0f) << "the creating frame's time is not the tween's";
        Step();
        EXPECT_FLOAT_EQ(value, 1.0f / 60);
        world->SetTimeScale(0);  // the real-time call goes on; the scaled tween stops
        Step(28);
        EXPECT_EQ(firedInFrame, 0);
        Step();
        EXPECT_EQ(firedInFrame, 31) << "30 frames of 1/60 s after the frame that made it";
        EXPECT_FLOAT_EQ(value, 1.0f / 60);
    }

    float value = -1;
    long firedInFrame = 0;
};

TEST_F(TweenRunnerWorldTest, TweensMadeDuringAFrameStartInTheNextOne) {
    world->Get<TweenRunner>();
    ScheduleInFirstUpdate();
    ExpectTheyStartInTheNextFrame();
}

TEST_F(TweenRunnerWorldTest, RunnerCreatedOnFirstUseMidFrameKeepsTheSameRule) {
    ScheduleInFirstUpdate();
    ExpectTheyStartInTheNextFrame();
}

}  // namespace
