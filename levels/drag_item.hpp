#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"

namespace platform {
class DropQuery;
class RevertMotion;
class TouchSelectable;
}  // namespace platform

class LevelBase;

// An answer that the player drags onto a drop spot. It does not move itself: the template
// puts a TouchSelectable, a drag service, a DropQuery and a RevertMotion on the same object,
// and this turns their notifications into the level's verdict:
// - dropped on a spot: it snaps to the spot's first child (its anchor) and can no longer be
//   picked up; the release asks the level to check its riddle;
// - released anywhere else: it glides back home and, WrongAnswerDelay later, reports a
//   wrong answer at where it is then;
// - picked up again while gliding back: the glide stops (an earlier wrong answer still
//   follows).
class DragItem : public platform::Component {
    PLATFORM_COMPONENT(DragItem, platform::Component)
  public:
    // Seconds between a release over no spot and the wrong answer (real time).
    static constexpr float WrongAnswerDelay = 0.3f;

    // The level this item reports to (template data).
    platform::Ref<LevelBase> level;
    // The services on the item's object, found when it is created; each may be missing
    // (no selection: it never reacts; no drop query: never placed; no revert: a release
    // over no spot reports nothing).
    platform::Ref<platform::TouchSelectable> selectable;
    platform::Ref<platform::RevertMotion> reverter;
    platform::Ref<platform::DropQuery> dropQuery;
    // True once dropped on a spot; never cleared.
    bool isOccupied = false;

    // Creation: finds the services.
    void Awake() override;
    // First activation: subscribes to them (once; they live and die with the item).
    void OnEnable() override;

  protected:
    // Where a drop puts the item: on the spot's anchor (its first child), if it has one.
    virtual void PlaceOn(platform::GameObject* go);
    // A release while placed: switches selection off, then asks the level to check.
    virtual void ReleasedWhilePlaced();
    // Asks the level to check its riddle.
    void CheckLevel();

  private:
    void OnSelected();
    void OnDeSelected();
    void OnDroppedOn(platform::GameObject* go);

    bool subscribed_ = false;
};
