#pragma once

#include <vector>

#include "levels/level_base.hpp"
#include "platform/engine/ref.hpp"

namespace platform {
class Localization;
}
class DragItemLv1;

// Level 1: the riddle's own title is the answer to drag. TitleSwitchDelay after its first
// frame the title of the current language is shown and its answer item joins dragItems; the
// level passes once every item of dragItems is placed.
class Level1 : public LevelBase {
    PLATFORM_COMPONENT(Level1, LevelBase)
  public:
    // Seconds (real time) after the level's first frame when the title is shown.
    static constexpr float TitleSwitchDelay = 2.0f;

    platform::Ref<platform::GameObject> titleCN;  // Chinese title, inactive in the template
    platform::Ref<platform::GameObject> titleEN;  // English title, inactive in the template
    // The items that must all be placed; the template may fill it, the shown title's item is
    // appended by SwitchTitle.
    std::vector<platform::Ref<DragItemLv1>> dragItems;
    // The service on the object tagged Data::localizationUI, found at creation.
    platform::Ref<platform::Localization> localization;

    void Awake() override;
    // Schedules SwitchTitle TitleSwitchDelay later.
    void Start() override;

    // Shows the title of the current language: "Chinese" titleCN, "English" titleEN, each
    // with its DragItemLv1 appended to dragItems; any other language titleEN, appending
    // nothing. Only activates. Without a localization service it does nothing.
    void SwitchTitle();
    // Passes the level (correct mark on the level itself) when every item is placed (also
    // for an empty list); otherwise nothing.
    void CheckWinCondition() override;

  private:
    void ShowTitle(const platform::Ref<platform::GameObject>& title, bool addItem);
};
