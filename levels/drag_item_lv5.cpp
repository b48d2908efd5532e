/*
 * Adds an upright turn to the base placement and drops the base's CheckLevel call from the
 * release.
 */
#include "levels/drag_item_lv5.hpp"

#include "platform/engine/game_object.hpp"
#include "platform/touch/touch_selectable.hpp"

void DragItemLv5::PlaceOn(platform::GameObject* go) {
    DragItem::PlaceOn(go);
    gameObject().SetRotation(0);
}

void DragItemLv5::ReleasedWhilePlaced() {
    if (selectable) selectable->SetEnabled(false);
}
