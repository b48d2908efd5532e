#pragma once

#include <string>

#include "levels/level_base.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/vec3.hpp"
#include "platform/tween/tween.hpp"

namespace platform {
class Text;
}

// `time` (seconds) as whole minutes and seconds, at least two digits each: 10 -> "00:10",
// 9.5 -> "00:09", 75.2 -> "01:15". Both parts are rounded down; a negative time reads 00:00.
std::string MinutesAndSeconds(float time);

// What levels 22 and 23 share: shake the phone a number of times against a 10-second
// countdown. StartCountdown starts it; every frame of a countdown the shake test runs (once
// or twice counted, see OnTap) and, once the time is up, the count is compared with Goal():
// reached, the level passes on itself ("Shake goal achieved!") and the countdown stops;
// missed, a wrong answer on itself ("Shake goal not achieved."), the doubling is cleared
// (the two phones stay shown) and a new countdown can start.
class ShakeCountdown : public LevelBase {
    PLATFORM_COMPONENT(ShakeCountdown, LevelBase)
  public:
    // Seconds of every countdown.
    static constexpr float CountdownSeconds = 10.0f;

    platform::Ref<platform::Text> countdownText;     // the time left, as FormatTime writes it
    platform::Ref<platform::GameObject> phone;       // the phone picture, hidden by OnTap
    platform::Ref<platform::GameObject> extraphone;  // two phones, shown by OnTap (inactive)
    // Shortest change between two frames' accelerometer samples that counts as a shake, in g.
    float shakeThreshold = 2.0f;
    // The previous frame's sample and the last change (g); zero when the level is created.
    platform::Vec3 lastAcceleration;
    platform::Vec3 accelerationDelta;
    bool isStart = false;            // a countdown is running
    bool isDouble = false;           // each shake counts twice
    float timer = CountdownSeconds;  // seconds left in the countdown
    int shakeCount = 0;              // shakes counted in the countdown

    // Starts a countdown from CountdownSeconds with no shakes counted; countdownText shows
    // the time falling along with it. A countdown already running starts over.
    void StartCountdown();
    // Hides phone, shows extraphone: from now on every shake counts twice, until a countdown
    // fails.
    void OnTap();
    // Forward the template's verdicts: OnCorrectAnswer(target), OnWrongAnswer(target).
    void Correct(platform::GameObject* target);
    void Wrong(platform::GameObject* target);
    // Does nothing: the verdict comes from the end of a countdown.
    void CheckWinCondition() override;
    // The shakes a countdown must count to pass, now.
    int GoalCount() const { return Goal(); }
    // While a countdown runs: the time, the shake test and, when the time is up, the verdict.
    void Update() override;

  protected:
    // Shakes a countdown must count to pass.
    virtual int Goal() const = 0;
    // Whether countdownText goes back to the full time after a missed goal (or keeps the
    // last time it showed, 00:00).
    virtual bool ResetsTextAfterFailure() const = 0;

  private:
    // The shake test on this frame's sample.
    bool OnShakeDetect();
    // The countdown text: MinutesAndSeconds.
    static std::string FormatTime(float time);
    void ShowTime(float time);

    // The animation of countdownText; the verdict comes from `timer`, not from it.
    platform::Tween display_;
};
