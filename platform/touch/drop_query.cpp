/*
 * Listens for the release of the finger that selected this object, picks the topmost acceptable
 * target at that point and raises one of two events. selectable_ also records that the listener is
 * attached, so Listen and OnDisable must keep the two in step.
 */
#include "platform/touch/drop_query.hpp"

#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/touch/touch_picker.hpp"
#include "platform/touch/touch_selectable.hpp"

namespace platform {

GameObject* DropQuery::TargetAt(Vec3 worldPoint) const {
    const GameObject* self = &gameObject();
    return TouchPicker::TopmostAt(world(), worldPoint, [&](const GameObject& candidate) {
        // The dragged object usually lies under the finger itself, and would otherwise hide the
        // drop spot beneath it.
        return !candidate.IsChildOf(self) &&
               (requiredTag.empty() || candidate.CompareTag(requiredTag));
    });
}

void DropQuery::Listen() {
    // OnEnable and Start both come here; the check keeps the listener from being added twice.
    if (selectable_) return;
    selectable_ = GetComponent<TouchSelectable>();
    if (selectable_) selectable_->onSelectingFingerUp.AddListener(this, &DropQuery::HandleRelease);
}

void DropQuery::OnEnable() {
    Listen();
}

void DropQuery::Start() {
    // A selectable added after this component (at run time) is found here.
    Listen();
    if (!selectable_)
        LogWarning("DropQuery on '" + gameObject().Path() +
                   "' has no TouchSelectable on its object: it never reports a drop");
}

void DropQuery::OnDisable() {
    if (selectable_)
        selectable_->onSelectingFingerUp.RemoveListener(this, &DropQuery::HandleRelease);
    // Without the reset, Listen would return early at the next enable and no drop would be heard.
    selectable_.reset();
}

void DropQuery::HandleRelease(const Finger& finger) {
    if (!IsActiveAndEnabled()) return;
    if (GameObject* target = TargetAt(finger.worldPosition))
        onDropped.Invoke(target);
    else
        onMissed.Invoke();
}

}  // namespace platform
