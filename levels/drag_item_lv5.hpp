#pragma once

#include "levels/drag_item.hpp"

// Level 5's fallen question: like DragItem, but a drop is judged by the template (the drop
// query's binding calls Level5::Correct), so the item only settles on the spot's anchor,
// upright, and can no longer be picked up. A release anywhere else still glides it home with
// a wrong answer.
class DragItemLv5 : public DragItem {
    PLATFORM_COMPONENT(DragItemLv5, DragItem)
  protected:
    void PlaceOn(platform::GameObject* go) override;
    void ReleasedWhilePlaced() override;
};
