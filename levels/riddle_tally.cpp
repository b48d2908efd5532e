/*
 * Recomputes the counts on every enable, so the words follow progress made while the object was
 * disabled.
 */
#include "levels/riddle_tally.hpp"

#include "core/data.hpp"
#include "core/riddle_progress.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/i18n/localized_text.hpp"

void RiddleTally::OnEnable() {
    auto* words = gameObject().GetComponent<platform::LocalizedText>();
    if (!words) return;
    const int riddles = RiddleProgress::RiddleCount();
    const int solved = RiddleProgress::SolvedCount(countsTheLevelOnScreen ? Data::LevelIndex() : 0);
    // With 30 riddles and 28 solved, the tokens read 28, 30 and 2, and someLeftKey is chosen.
    words->SetToken("solved", std::to_string(solved));
    words->SetToken("riddles", std::to_string(riddles));
    words->SetToken("left", std::to_string(riddles - solved));
    words->SetTranslationName(solved >= riddles ? allSolvedKey : someLeftKey);
}
