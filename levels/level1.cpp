/*
 * Brings in the title for the current language and makes it part of the answer. Awake fetches the
 * localization service, Start sets a delayed SwitchTitle, and SwitchTitle tells ShowTitle which
 * title to show and whether its item counts. ShowTitle adds to dragItems, which CheckWinCondition
 * reads, so a check before the delay is over judges only the items already listed.
 */
#include "levels/level1.hpp"

#include <string>

#include "levels/drag_item_lv1.hpp"
#include "levels/localization_service.hpp"
#include "platform/engine/world.hpp"
#include "platform/i18n/localization.hpp"
#include "platform/tween/invoke.hpp"

void Level1::Awake() {
    localization = FindLocalizationService(world());
}

void Level1::Start() {
    platform::Invoke(this, TitleSwitchDelay, &Level1::SwitchTitle);
}

void Level1::SwitchTitle() {
    if (!localization) return;
    const std::string& language = localization->CurrentLanguage();
    if (language == "Chinese")
        ShowTitle(titleCN, true);
    else if (language == "English")
        ShowTitle(titleEN, true);
    else
        ShowTitle(titleEN, false);
}

void Level1::ShowTitle(const platform::Ref<platform::GameObject>& title, bool addItem) {
    if (!title) return;
    title->SetActive(true);
    if (!addItem) return;
    // A title without an answer item adds nothing rather than a gap that no drop can fill.
    if (DragItemLv1* item = title->GetComponent<DragItemLv1>()) dragItems.push_back(item);
}

void Level1::CheckWinCondition() {
    // One null or unplaced entry ends the check without a verdict, so an incomplete answer is not
    // counted as wrong.
    for (const platform::Ref<DragItemLv1>& item : dragItems)
        if (!item || !item->isOccupied) return;
    OnCorrectAnswer(&gameObject());
}
