/*
 * Notes the object's position when it is selected and sends the distance from there when it is
 * deselected. selectable_ doubles as the "subscribed" mark: Listen sets it and OnDisable clears
 * it, so the listeners are added once per enabling.
 */
#include "levels/drag_distance.hpp"

#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/touch/touch_selectable.hpp"

void DragDistance::Listen() {
    // Start calls Listen again after OnEnable; without this check a drag would be reported twice.
    if (selectable_) return;
    selectable_ = GetComponent<platform::TouchSelectable>();
    if (!selectable_) return;
    selectable_->onSelected.AddListener(this, &DragDistance::HandleSelected);
    selectable_->onDeselected.AddListener(this, &DragDistance::HandleDeselected);
}

void DragDistance::OnEnable() {
    Listen();
}

void DragDistance::Start() {
    // A selectable added after this component (at run time) is found here.
    Listen();
    if (!selectable_)
        platform::LogWarning("DragDistance on '" + gameObject().Path() +
                             "' has no TouchSelectable on its object: it never reports a drag");
}

void DragDistance::OnDisable() {
    if (!selectable_) return;
    selectable_->onSelected.RemoveListener(this, &DragDistance::HandleSelected);
    selectable_->onDeselected.RemoveListener(this, &DragDistance::HandleDeselected);
    // Left set, this would make Listen return at once on the next enabling, and no drag would be
    // heard again.
    selectable_.reset();
}

void DragDistance::HandleSelected() {
    pickedUpAt_ = gameObject().position();
}

void DragDistance::HandleDeselected() {
    onDragged.Invoke((gameObject().position() - pickedUpAt_).Length());
}
