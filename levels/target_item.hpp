#pragma once

#include "platform/engine/component.hpp"

// Marks a scene object as a drop spot for answer items. Its first child is the anchor a
// DragItem snaps to. The game's code never reads or writes IsOccupied; it is there for
// templates.
class TargetItem : public platform::Component {
    PLATFORM_COMPONENT(TargetItem, platform::Component)
  public:
    bool IsOccupied() const { return isOccupied; }
    void SetIsOccupied(bool value) { isOccupied = value; }

    // Backs IsOccupied (data name "IsOccupied"). Default false.
    bool isOccupied = false;
};
