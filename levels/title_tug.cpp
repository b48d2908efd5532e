/*
 * Lets the title text be pulled a little and spring back. A press is followed by its finger's
 * serial: updates turn its travel into a capped offset, and the release starts a tween back to
 * zero. During the press alone_ and far_ gather what the release needs to decide on onTugged. The
 * title is looked up in the UIManager at each use, so without one nothing moves.
 */
#include "levels/title_tug.hpp"

#include <algorithm>

#include "platform/engine/game_object.hpp"
#include "platform/engine/world.hpp"
#include "platform/touch/finger.hpp"
#include "platform/tween/ease.hpp"
#include "platform/tween/tween_runner.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "ui/ui_manager.hpp"

void TitleTug::OnDisable() {
    // Killed before the title is put home, or a later step of the spring could move it away again.
    spring_.Kill();
    Place({0, 0});
    serial_ = 0;
    TouchTarget::OnDisable();
}

platform::RectTransform* TitleTug::Title() const {
    const UIManager* ui = UIManager::Instance();
    if (!ui || !ui->titleText) return nullptr;
    return ui->titleText->GetComponent<platform::RectTransform>();
}

platform::Vec2 TitleTug::Offset() const {
    const platform::RectTransform* title = Title();
    return title ? title->animationOffset() : platform::Vec2{0, 0};
}

void TitleTug::Place(platform::Vec2 offset) {
    if (platform::RectTransform* title = Title()) title->SetAnimationOffset(offset);
}

void TitleTug::HandleFingerDown(const platform::Finger& finger) {
    if (!PressedOnObject(finger)) return;
    if (serial_ != 0) {
        // From here on the title stays where the last pull left it, until the first finger lifts.
        alone_ = false;  // a second finger: a pinch or a slip, not a tug
        return;
    }
    serial_ = finger.serial;
    alone_ = true;
    far_ = false;
    // A title still on its way home would otherwise be moved by both the spring and the finger.
    spring_.Kill();
}

void TitleTug::HandleFingerUpdate(const platform::Finger& finger) {
    if (finger.serial != serial_ || !alone_) return;
    const platform::Vec2 travel = (finger.worldPosition - finger.startWorldPosition).xy();
    // Stays set for the rest of the press, so a finger that goes out and comes back still counts.
    if (travel.Length() >= distance) far_ = true;
    // World units to the title's parent's: the title's world width over its own.
    const platform::RectTransform* title = Title();
    if (!title || title->size().x <= 0) return;
    const float perUnit = title->WorldRect().width / title->size().x;
    // With give 0.25 and perUnit 1, a travel of 100 pulls the title by 25, and the cap of 70 is
    // met at 280.
    platform::Vec2 pull = travel * (give / (perUnit > 0 ? perUnit : 1));
    const float length = pull.Length();
    if (length > reach) pull = pull * (reach / length);
    Place(pull);
}

void TitleTug::HandleFingerUp(const platform::Finger& finger) {
    if (finger.serial != serial_) return;
    serial_ = 0;
    SpringHome();
    if (alone_ && far_ && !finger.cancelled) onTugged.Invoke();
}

void TitleTug::SpringHome() {
    const platform::Vec2 from = Offset();
    if (from.Length() == 0) return;
    spring_.Kill();
    // The value runs from 1 to 0 and scales the starting offset; OutBack carries it briefly below
    // 0, so the title swings past home to the other side.
    spring_ = world()
                  .Get<platform::TweenRunner>()
                  .FromTo<float>(
                      platform::Ref<platform::Object>(this),
                      [this, from](float left) { Place(from * left); }, 1.0f, 0.0f, springSeconds)
                  .SetEase(platform::Ease::OutBack);
}
