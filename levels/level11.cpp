/*
 * Shows a title chosen by language some time after the level starts. Awake looks up the
 * localization service that the delayed SwitchTitle needs; without it no title appears. The check
 * gives no verdict, and Correct and Wrong just forward one.
 */
#include "levels/level11.hpp"

#include "levels/localization_service.hpp"
#include "platform/engine/world.hpp"
#include "platform/i18n/localization.hpp"
#include "platform/tween/invoke.hpp"

void Level11::Awake() {
    localization = FindLocalizationService(world());
}

void Level11::Start() {
    platform::Invoke(this, TitleSwitchDelay, &Level11::SwitchTitle);
}

void Level11::SwitchTitle() {
    if (!localization) return;
    const std::string& language = localization->CurrentLanguage();
    platform::GameObject* title = nullptr;
    if (language == "Chinese")
        title = titleCN.get();
    else if (language == "English")
        title = titleEN.get();
    // Any language other than the two above leaves title null, so nothing is activated.
    if (title) title->SetActive(true);
}

void Level11::CheckWinCondition() {}

void Level11::Correct(platform::GameObject* target) {
    OnCorrectAnswer(target);
}

void Level11::Wrong(platform::GameObject* target) {
    OnWrongAnswer(target);
}
