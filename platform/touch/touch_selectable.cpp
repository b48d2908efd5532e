#include "platform/touch/touch_selectable.hpp"

#include "platform/engine/component_cast.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/touch/finger_tracker.hpp"

namespace platform {
namespace {

// The selectable that a press on `hit` selects: the first enabled one on it or, failing that,
// on its nearest ancestor that has one.
TouchSelectable* SelectableFor(GameObject* hit) {
    for (GameObject* object = hit; object; object = object->parent())
        for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
            auto* selectable = ComponentCast<TouchSelectable>(object->ComponentAt(i));
            if (selectable && !selectable->IsDestroyed() && selectable->IsActiveAndEnabled())
                return selectable;
        }
    return nullptr;
}

}  // namespace

const Finger* TouchSelectable::SelectingFinger() const {
    return serial_ != 0 ? Tracker().Find(serial_) : nullptr;
}

bool TouchSelectable::Accepts(const Finger& finger) const {
    if (!IsSelected()) return false;
    return !onlySelectingFingers || finger.serial == serial_;
}

void TouchSelectable::Deselect() {
    if (serial_ == 0) return;
    serial_ = 0;
    onDeselected.Invoke();
}

void TouchSelectable::OnDisable() {
    serial_ = 0;
    TouchTarget::OnDisable();
}

void TouchSelectable::HandleFingerDown(const Finger& finger) {
    if (IsSelected() || !Admits(finger)) return;
    if (SelectableFor(finger.startObject.get()) != this) return;
    serial_ = finger.serial;
    onSelected.Invoke();
}

void TouchSelectable::HandleFingerUp(const Finger& finger) {
    if (finger.serial != serial_) return;
    if (!finger.cancelled) onSelectingFingerUp.Invoke(finger);
    // A listener may have let go already, or switched this selectable off or destroyed it.
    if (serial_ != finger.serial || IsDestroyed()) return;
    serial_ = 0;
    onDeselected.Invoke();
}

}  // namespace platform
