/*
 * Describes the touch components to the data Registry in one pass: each call names a type by a
 * string and chains on member pointers for its fields, events and bindable methods. TouchTarget is
 * registered ahead of the components that name it as their base, and those list only what they add
 * to it. Scenes and templates refer to the strings, so a C++ member can be renamed as long as its
 * string stays the same.
 */
#include "platform/touch/touch_components.hpp"

#include "platform/data/registry.hpp"
#include "platform/touch/dial.hpp"
#include "platform/touch/drag_follow.hpp"
#include "platform/touch/drop_query.hpp"
#include "platform/touch/hold_detector.hpp"
#include "platform/touch/idle_timer.hpp"
#include "platform/touch/pinch_scale.hpp"
#include "platform/touch/revert_motion.hpp"
#include "platform/touch/tap_sequence.hpp"
#include "platform/touch/touch_collider.hpp"
#include "platform/touch/touch_selectable.hpp"

namespace platform {

void RegisterTouchComponents() {
    // Data that picks a shape uses these strings; a new TouchShape value needs its own line here
    // to have a name.
    Registry::Enum<TouchShape>("TouchShape")
        .Value("FitObject", TouchShape::FitObject)
        .Value("Rect", TouchShape::Rect)
        .Value("Circle", TouchShape::Circle);
    Registry::Component<TouchCollider>("TouchCollider")
        .Field("shape", &TouchCollider::shape)
        .Field("size", &TouchCollider::size)
        .Field("radius", &TouchCollider::radius)
        .Field("center", &TouchCollider::center)
        .Method("SetEnabled", &Component::SetEnabled);

    // Holds what the touch components below share, so ignoreStartedOverUi and SetEnabled are not
    // repeated in the entries that name it as their base.
    Registry::Component<TouchTarget>("TouchTarget")
        .Field("ignoreStartedOverUi", &TouchTarget::ignoreStartedOverUi)
        .Method("SetEnabled", &Component::SetEnabled);
    // Only the two events without arguments are listed; onSelectingFingerUp, which passes a
    // Finger, is left to listeners in C++. Deselect is bindable, so an event can end a selection.
    Registry::Component<TouchSelectable>("TouchSelectable")
        .Base<TouchTarget>()
        .Field("onlySelectingFingers", &TouchSelectable::onlySelectingFingers)
        .Field("onSelected", &TouchSelectable::onSelected)
        .Field("onDeselected", &TouchSelectable::onDeselected)
        .Method("Deselect", &TouchSelectable::Deselect);
    // The angle is listed both as a field, for a value set in data, and through SetAngle, for a
    // change made by an event.
    Registry::Component<Dial>("Dial")
        .Base<TouchTarget>()
        .Field("angle", &Dial::angle)
        .Field("limitAngle", &Dial::limitAngle)
        .Field("minAngle", &Dial::minAngle)
        .Field("maxAngle", &Dial::maxAngle)
        .Field("rotateObject", &Dial::rotateObject)
        .Field("deadRadius", &Dial::deadRadius)
        .Field("onAngleChanged", &Dial::onAngleChanged)
        .Field("onReleased", &Dial::onReleased)
        .Method("SetAngle", &Dial::SetAngle);
    Registry::Component<TapSequence>("TapSequence")
        .Base<TouchTarget>()
        .Field("tapWindow", &TapSequence::tapWindow)
        .Field("onTap", &TapSequence::onTap)
        .Field("onCount", &TapSequence::onCount);
    Registry::Component<PinchScale>("PinchScale")
        .Base<TouchTarget>()
        .Field("minScale", &PinchScale::minScale)
        .Field("maxScale", &PinchScale::maxScale)
        .Field("anywhere", &PinchScale::anywhere)
        .Field("onPinchEnded", &PinchScale::onPinchEnded);
    Registry::Component<HoldDetector>("HoldDetector")
        .Base<TouchTarget>()
        .Field("minimumHoldTime", &HoldDetector::minimumHoldTime)
        .Field("movementTolerance", &HoldDetector::movementTolerance)
        .Field("requiredSelectable", &HoldDetector::requiredSelectable)
        .Field("requireStartOnObject", &HoldDetector::requireStartOnObject)
        .Field("onHeld", &HoldDetector::onHeld)
        .Field("onHeldChanged", &HoldDetector::onHeldChanged)
        .Method("Restart", &HoldDetector::Restart);
    // requireStartOnObject is listed here as well as for HoldDetector because TouchTarget, their
    // shared base entry, does not have it.
    Registry::Component<IdleTimer>("IdleTimer")
        .Base<TouchTarget>()
        .Field("idleTime", &IdleTimer::idleTime)
        .Field("requireStartOnObject", &IdleTimer::requireStartOnObject)
        .Field("realTime", &IdleTimer::realTime)
        .Field("afterFirstTouch", &IdleTimer::afterFirstTouch)
        .Field("onIdle", &IdleTimer::onIdle)
        .Field("onTouched", &IdleTimer::onTouched)
        .Field("onReleased", &IdleTimer::onReleased);

    // The last three entries chain no base, so each lists SetEnabled itself instead of getting it
    // from the TouchTarget entry.
    Registry::Component<DragFollow>("DragFollow")
        .Field("keepOffset", &DragFollow::keepOffset)
        .Field("reach", &DragFollow::reach)
        .Method("SetEnabled", &Component::SetEnabled);
    Registry::Component<DropQuery>("DropQuery")
        .Field("requiredTag", &DropQuery::requiredTag)
        .Field("onDropped", &DropQuery::onDropped)
        .Field("onMissed", &DropQuery::onMissed)
        .Method("SetEnabled", &Component::SetEnabled);
    // Revert, Stop and RecordHome are listed as methods so that events can be bound to them.
    Registry::Component<RevertMotion>("RevertMotion")
        .Field("damping", &RevertMotion::damping)
        .Field("recordOnSelect", &RevertMotion::recordOnSelect)
        .Field("onArrived", &RevertMotion::onArrived)
        .Method("Revert", &RevertMotion::Revert)
        .Method("Stop", &RevertMotion::Stop)
        .Method("RecordHome", &RevertMotion::RecordHome)
        .Method("SetEnabled", &Component::SetEnabled);
}

}  // namespace platform
