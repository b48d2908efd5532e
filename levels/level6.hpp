#pragma once

#include "levels/level_base.hpp"
#include "platform/engine/ref.hpp"

namespace platform {
class Localization;
}

// Level 6: a question whose title is written per language, answered by the template's
// buttons through Correct and Wrong. TitleSwitchDelay after its first frame the title of the
// current language shows.
class Level6 : public LevelBase {
    PLATFORM_COMPONENT(Level6, LevelBase)
  public:
    // Seconds (real time) after the level's first frame when the title is shown.
    static constexpr float TitleSwitchDelay = 2.0f;

    platform::Ref<platform::GameObject> titleCN;  // Chinese title, inactive in the template
    platform::Ref<platform::GameObject> titleEN;  // English title, inactive in the template
    // The service on the object tagged Data::localizationUI, found at creation.
    platform::Ref<platform::Localization> localization;

    void Awake() override;
    // Schedules SwitchTitle TitleSwitchDelay later.
    void Start() override;

    // Shows titleCN for the language "Chinese" and titleEN for any other. Only activates.
    // Without a localization service it does nothing.
    void SwitchTitle();
    // The verdict comes from the template's buttons; the check itself does nothing.
    void CheckWinCondition() override;
    // OnCorrectAnswer(target), for the right answer's button.
    void Correct(platform::GameObject* target);
    // OnWrongAnswer(target), for the other buttons.
    void Wrong(platform::GameObject* target);
};
