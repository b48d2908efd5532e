#pragma once

#include "levels/drag_item.hpp"

// Level 1's answer item: like DragItem, but a drop leaves it where the finger let go (and
// logs "Touch!!!!!!"), and it stays selectable: once placed, every later release asks the
// level to check again instead of gliding back.
class DragItemLv1 : public DragItem {
    PLATFORM_COMPONENT(DragItemLv1, DragItem)
  protected:
    void PlaceOn(platform::GameObject* go) override;
    void ReleasedWhilePlaced() override;
};
