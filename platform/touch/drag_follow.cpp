#include "platform/touch/drag_follow.hpp"

#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/touch/finger_tracker.hpp"
#include "platform/touch/touch_selectable.hpp"

namespace platform {

void DragFollow::OnEnable() {
    selectable_ = GetComponent<TouchSelectable>();
    world().Get<FingerTracker>().onFingerUpdate.AddListener(this, &DragFollow::HandleFingerUpdate);
}

void DragFollow::Start() {
    // A selectable added after this component (at run time) is found here.
    if (!selectable_) selectable_ = GetComponent<TouchSelectable>();
    if (!selectable_)
        LogWarning("DragFollow on '" + gameObject().Path() +
                   "' has no TouchSelectable on its object: nothing will drag it");
}

void DragFollow::OnDisable() {
    world().Get<FingerTracker>().onFingerUpdate.RemoveListener(this,
                                                               &DragFollow::HandleFingerUpdate);
    following_ = 0;
}

void DragFollow::HandleFingerUpdate(const Finger& finger) {
    if (!selectable_) selectable_ = GetComponent<TouchSelectable>();
    const TouchSelectable* selectable = selectable_.get();
    if (!selectable || selectable->SelectingSerial() != finger.serial) return;
    GameObject& object = gameObject();
    const Vec3 position = object.position();
    if (following_ != finger.serial) {
        following_ = finger.serial;
        // Selected by this press: the grab point is where it landed. Otherwise (this component
        // came mid-drag) it is where the finger is now, so the object does not jump.
        const Vec3 grab = finger.justPressed ? finger.startWorldPosition : finger.worldPosition;
        offset_ = keepOffset ? Vec3(position.x - grab.x, position.y - grab.y, 0) : Vec3();
        grabbedAt_ = position;
    }
    Vec3 pulled(finger.worldPosition.x + offset_.x - grabbedAt_.x,
                finger.worldPosition.y + offset_.y - grabbedAt_.y, 0);
    const float length = pulled.Length();
    // The band: d becomes d * reach / (reach + d), close to d for short pulls, under reach.
    if (reach > 0 && length > 0) pulled = pulled * (reach / (reach + length));
    object.SetPosition({grabbedAt_.x + pulled.x, grabbedAt_.y + pulled.y, position.z});
}

}  // namespace platform
