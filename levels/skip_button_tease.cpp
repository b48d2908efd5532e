/*
 * Turns presses of the UIManager's skip button into events and feedback. A press sets pressed_ and
 * then ends in one of three ways: Held takes it over, Clicked ends it, or Update notices that the
 * button is no longer down. held_ carries the hold over to the click that may follow it, so that
 * this click does not tease.
 */
#include "levels/skip_button_tease.hpp"

#include <cmath>
#include <numbers>

#include "levels/level_base.hpp"
#include "platform/engine/world.hpp"
#include "platform/tween/invoke.hpp"
#include "platform/tween/tween_runner.hpp"
#include "platform/ui/button.hpp"
#include "ui/ui_manager.hpp"

namespace {
constexpr float WiggleSeconds = 0.6f;
constexpr float WiggleDegrees = 12;
constexpr float WiggleTurns = 3;  // left-right swings in one wiggle
}  // namespace

void SkipButtonTease::Awake() {
    UIManager* ui = UIManager::Instance();
    if (!ui || !ui->skipButton) return;
    button_ = ui->skipButton;
    button_->onPress.AddListener(this, &SkipButtonTease::Pressed);
    button_->onClick.AddListener(this, &SkipButtonTease::Clicked);
}

// Killing the tween can leave the button in mid-swing, so the rotation is reset as well.
void SkipButtonTease::OnDestroy() {
    wiggle_.Kill();
    if (!button_) return;
    button_->onPress.RemoveListener(this, &SkipButtonTease::Pressed);
    button_->onClick.RemoveListener(this, &SkipButtonTease::Clicked);
    button_->gameObject().SetLocalRotation(0);
}

void SkipButtonTease::Pressed() {
    pressed_ = true;
    held_ = false;
    onPressed.Invoke();
}

void SkipButtonTease::Held() {
    pressed_ = false;
    held_ = true;
}

void SkipButtonTease::Clicked() {
    LetGoEarly();
    // Clearing held_ after the check lets a later click that had no press of its own tease again.
    if (!held_) Tease();
    held_ = false;
}

void SkipButtonTease::Update() {
    if (pressed_ && button_ && !button_->IsPressed()) LetGoEarly();
}

void SkipButtonTease::LetGoEarly() {
    // Clicked and Update can both notice the same release; the flag lets only the first of them
    // fire the event.
    if (!pressed_) return;
    pressed_ = false;
    onLetGoEarly.Invoke();
}

void SkipButtonTease::Tease() {
    if (button_) {
        platform::Ref<platform::GameObject> button = &button_->gameObject();
        wiggle_.Kill();
        wiggle_ = world()
                      .Get<platform::TweenRunner>()
                      .FromTo<float>(
                          [button](float t) {
                              // The tween may outlive the button, so the reference is checked on
                              // each step.
                              if (!button) return;
                              const float swing =
                                  std::sin(2 * std::numbers::pi_v<float> * WiggleTurns * t);
                              // The swing fades out with 1 - t and is zero at both ends. At t =
                              // 1/12 the sine is 1, which gives 12 * 11/12 = 11 degrees.
                              button->SetLocalRotation(WiggleDegrees * swing * (1 - t));
                          },
                          0.0f, 1.0f, WiggleSeconds)
                      .SetEase(platform::Ease::Linear)
                      .SetRealTime(true)
                      .SetTarget(platform::Ref<platform::Object>(this));
    }
    if (bubble) {
        bubble->SetActive(false);  // again from the start of its pop
        bubble->SetActive(true);
        // The timer of an earlier tease would otherwise hide the restarted bubble too soon.
        bubbleTimer_.Kill();
        bubbleTimer_ = platform::Invoke(this, bubbleSeconds, &SkipButtonTease::HideBubble);
    }
    if (level) level->OnWrongAnswer(markSpot ? markSpot.get() : &gameObject());
}

void SkipButtonTease::HideBubble() {
    if (bubble) bubble->SetActive(false);
}
