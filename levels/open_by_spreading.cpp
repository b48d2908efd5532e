/*
 * Polls the scale that pinching gives the object and opens once it is large enough, while Settle
 * tweens a short spread back to the scale recorded in Awake.
 */
#include "levels/open_by_spreading.hpp"

#include "audio/sound_manager.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/touch/pinch_scale.hpp"
#include "platform/tween/object_tweens.hpp"

namespace {
// Seconds a short spread takes to fold back.
constexpr float SettleSeconds = 0.25f;
}  // namespace

void OpenBySpreading::Awake() {
    restScale_ = gameObject().localScale();
}

void OpenBySpreading::Update() {
    if (isOpen_) return;
    // Fingers back on it take over from a fold still under way.
    const auto* pinch = gameObject().GetComponent<platform::PinchScale>();
    // Otherwise the tween and the fingers would both write the scale.
    if (pinch && pinch->IsPinching()) settling_.Kill();
    // Only x is compared: with a rest scale of 2 and openScale 1.4, it opens at 2.8.
    if (gameObject().localScale().x >= restScale_.x * openScale) Open();
}

void OpenBySpreading::Settle() {
    if (isOpen_) return;
    settling_.Kill();
    settling_ = platform::ScaleTo(gameObject(), restScale_, SettleSeconds);
}

void OpenBySpreading::Open() {
    // Set before anything else, so a Settle call from an onOpened listener returns at once.
    isOpen_ = true;
    settling_.Kill();
    platform::GameObject& object = gameObject();
    if (auto* pinch = object.GetComponent<platform::PinchScale>()) pinch->SetEnabled(false);
    object.SetLocalScale(restScale_);
    if (folded) folded->SetActive(false);
    if (opened) opened->SetActive(true);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayAnimEffect();
    onOpened.Invoke();
}
