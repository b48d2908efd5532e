/*
 * Looks up the localization service at creation, shows one of two titles after a delay, and
 * forwards the template's verdicts to LevelBase.
 */
#include "levels/level6.hpp"

#include "levels/localization_service.hpp"
#include "platform/engine/world.hpp"
#include "platform/i18n/localization.hpp"
#include "platform/tween/invoke.hpp"

void Level6::Awake() {
    localization = FindLocalizationService(world());
}

void Level6::Start() {
    platform::Invoke(this, TitleSwitchDelay, &Level6::SwitchTitle);
}

// The language is read when the delay ends, so a change made during those 2 seconds still counts.
void Level6::SwitchTitle() {
    if (!localization) return;
    const platform::Ref<platform::GameObject>& title =
        localization->CurrentLanguage() == "Chinese" ? titleCN : titleEN;
    if (title) title->SetActive(true);
}

void Level6::CheckWinCondition() {}

void Level6::Correct(platform::GameObject* target) {
    OnCorrectAnswer(target);
}

void Level6::Wrong(platform::GameObject* target) {
    OnWrongAnswer(target);
}
