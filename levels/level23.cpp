/*
 * Keeps the number in the title in step with the shake goal.
 */
#include "levels/level23.hpp"

#include <string>

#include "platform/i18n/localization_token.hpp"
#include "ui/ui_manager.hpp"

namespace {

// Without a UIManager or its token the title stays as it is, but the caller's goal still applies.
void ShowInTitle(int number) {
    UIManager* ui = UIManager::Instance();
    if (ui && ui->lv23Token) ui->lv23Token->SetValue(std::to_string(number));
}

}  // namespace

void Level23::Awake() {
    ShowInTitle(targetCount);
}

void Level23::OnNumberTap() {
    ShowInTitle(LoweredGoal);
    targetCount = LoweredGoal;
}
