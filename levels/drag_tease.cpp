/*
 * Tracks the fingers pressed on the object by serial and fires onDragged once a press that still
 * counts has gone far enough. `counts` only ever turns from true to false, so a press reports at
 * most once.
 */
#include "levels/drag_tease.hpp"

#include <algorithm>

#include "platform/touch/finger.hpp"

void DragTease::OnDisable() {
    // A press left over from before would make the next finger start as not alone.
    presses_.clear();
    TouchTarget::OnDisable();
}

void DragTease::HandleFingerDown(const platform::Finger& finger) {
    if (!PressedOnObject(finger)) return;
    const bool alone = presses_.empty();
    // A second finger spoils the earlier press as well as its own, and lifting one does not make
    // the other count again.
    for (Press& press : presses_) press.counts = false;
    presses_.push_back({finger.serial, alone});
}

void DragTease::HandleFingerUpdate(const platform::Finger& finger) {
    const auto press = std::find_if(presses_.begin(), presses_.end(),
                                    [&](const Press& p) { return p.serial == finger.serial; });
    if (press == presses_.end() || !press->counts) return;
    if ((finger.worldPosition - finger.startWorldPosition).xy().Length() < distance) return;
    press->counts = false;
    onDragged.Invoke();
}

void DragTease::HandleFingerUp(const platform::Finger& finger) {
    std::erase_if(presses_, [&](const Press& p) { return p.serial == finger.serial; });
}
