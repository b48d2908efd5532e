#include "levels/shake_countdown.hpp"

#include <cmath>

#include "levels/shake_test.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/number_text.hpp"
#include "platform/engine/world.hpp"
#include "platform/tween/tween_runner.hpp"
#include "platform/ui/text.hpp"

std::string MinutesAndSeconds(float time) {
    // Also keeps the integer conversions below in range for any float.
    if (!(time > 0)) time = 0;
    if (time > 5999) time = 5999;
    const int minutes = static_cast<int>(std::floor(time / 60));
    const int seconds = static_cast<int>(std::floor(std::fmod(time, 60.0f)));
    return platform::PaddedInt(minutes, 2) + ":" + platform::PaddedInt(seconds, 2);
}

void ShakeCountdown::StartCountdown() {
    isStart = true;
    timer = CountdownSeconds;
    shakeCount = 0;
    ShowTime(CountdownSeconds);
    // A restart must not leave the old animation writing over the new one.
    display_.Kill();
    display_ =
        world()
            .Get<platform::TweenRunner>()
            .FromTo<float>(
                platform::Ref<platform::Object>(this), [this](float time) { ShowTime(time); },
                CountdownSeconds, 0.0f, CountdownSeconds)
            .SetEase(platform::Ease::Linear);
}

void ShakeCountdown::OnTap() {
    if (phone) phone->SetActive(false);
    if (extraphone) extraphone->SetActive(true);
    isDouble = true;
}

void ShakeCountdown::Correct(platform::GameObject* target) {
    OnCorrectAnswer(target);
}

void ShakeCountdown::Wrong(platform::GameObject* target) {
    OnWrongAnswer(target);
}

void ShakeCountdown::CheckWinCondition() {}

void ShakeCountdown::Update() {
    if (!isStart) return;
    timer -= world().time().deltaTime;
    if (OnShakeDetect()) shakeCount += isDouble ? 2 : 1;
    if (timer > 0) return;

    // The animation runs a frame behind the timer: stopped here, its last step cannot write
    // over the text that the end of the countdown leaves.
    display_.Kill();
    if (shakeCount >= Goal()) {
        OnCorrectAnswer(&gameObject());
        platform::Log("Shake goal achieved!");
        // Over: the count and the verdict stop here rather than repeat every frame.
        isStart = false;
        return;
    }
    OnWrongAnswer(&gameObject());
    isDouble = false;
    platform::Log("Shake goal not achieved.");
    timer = CountdownSeconds;
    shakeCount = 0;
    if (ResetsTextAfterFailure()) ShowTime(CountdownSeconds);
    isStart = false;
}

bool ShakeCountdown::OnShakeDetect() {
    return ShakeTest(world().input().Acceleration(), shakeThreshold, lastAcceleration,
                     accelerationDelta);
}

std::string ShakeCountdown::FormatTime(float time) {
    return MinutesAndSeconds(time);
}

void ShakeCountdown::ShowTime(float time) {
    if (countdownText) countdownText->SetText(FormatTime(time));
}
