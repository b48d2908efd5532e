/*
 * Leaves out the base class's snap and its switching off of selection.
 */
#include "levels/drag_item_lv1.hpp"

#include "platform/engine/log.hpp"

void DragItemLv1::PlaceOn(platform::GameObject*) {
    platform::Log("Touch!!!!!!");
}

void DragItemLv1::ReleasedWhilePlaced() {
    CheckLevel();
}
