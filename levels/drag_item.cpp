/*
 * Turns selection and drop events into calls on the level. Awake finds the services and OnEnable
 * subscribes to them, so Awake has to come first. A release is judged by isOccupied alone, so the
 * drop must be reported before the deselection, or the release counts as a wrong answer.
 * Subclasses change the outcome through PlaceOn and ReleasedWhilePlaced.
 */
#include "levels/drag_item.hpp"

#include "levels/level_base.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/touch/drop_query.hpp"
#include "platform/touch/revert_motion.hpp"
#include "platform/touch/touch_selectable.hpp"
#include "platform/tween/invoke.hpp"

void DragItem::Awake() {
    selectable = GetComponent<platform::TouchSelectable>();
    reverter = GetComponent<platform::RevertMotion>();
    dropQuery = GetComponent<platform::DropQuery>();
}

void DragItem::OnEnable() {
    // Nothing unsubscribes on disabling, so a second activation would otherwise double the
    // listeners and the reports.
    if (subscribed_) return;
    subscribed_ = true;
    if (dropQuery) dropQuery->onDropped.AddListener(this, &DragItem::OnDroppedOn);
    if (selectable) {
        selectable->onSelected.AddListener(this, &DragItem::OnSelected);
        selectable->onDeselected.AddListener(this, &DragItem::OnDeSelected);
    }
}

void DragItem::OnSelected() {
    if (reverter) reverter->Stop();
    // Drawn above its siblings while it is dragged.
    gameObject().SetAsLastSibling();
}

void DragItem::OnDroppedOn(platform::GameObject* go) {
    isOccupied = true;
    PlaceOn(go);
}

void DragItem::PlaceOn(platform::GameObject* go) {
    // A spot without children leaves the item where it is, yet it still counts as placed.
    if (go && go->ChildCount() > 0) gameObject().SetPosition(go->Child(0)->position());
}

void DragItem::OnDeSelected() {
    if (isOccupied) {
        ReleasedWhilePlaced();
        return;
    }
    if (!reverter) return;
    reverter->Revert();
    // The timer is not kept, so a new pick-up cannot cancel it. `level` is looked at when the
    // delay ends, not at the release.
    platform::Invoke(this, WrongAnswerDelay, [](DragItem& item) {
        if (!item.level) {
            platform::LogError("DragItem: level is not set");
            return;
        }
        item.level->OnWrongAnswer(&item.gameObject());
    });
}

void DragItem::ReleasedWhilePlaced() {
    // Switched off before the check, so the item is already fixed when the level judges it.
    if (selectable) selectable->SetEnabled(false);
    CheckLevel();
}

void DragItem::CheckLevel() {
    if (!level) {
        platform::LogError("DragItem: level is not set");
        return;
    }
    level->CheckWinCondition();
}
