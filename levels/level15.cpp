#include "levels/level15.hpp"

#include <algorithm>

#include "platform/engine/camera.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/ui_manager.hpp"

std::vector<const Level15*> Level15::coinButtonHolders_;

void Level15::Awake() {
    UIManager* ui = UIManager::Instance();
    if (!ui || !ui->adButton) return;
    ui->adButton->onClick.AddListener(this, &Level15::CheckWinCondition);
    ui->adButton->onClick.RemoveListener(ui, &UIManager::ShowAdRewardCurrency);
    coinButtonHolders_.push_back(this);
}

void Level15::OnDestroy() {
    const auto held = std::find(coinButtonHolders_.begin(), coinButtonHolders_.end(), this);
    if (held == coinButtonHolders_.end()) return;
    coinButtonHolders_.erase(held);
    UIManager* ui = UIManager::Instance();
    if (!ui || !ui->adButton) return;
    ui->adButton->onClick.RemoveListener(this, &Level15::CheckWinCondition);
    // A level 15 that replaced this one already took the video off; giving it back would
    // make the coin button do both.
    if (coinButtonHolders_.empty())
        ui->adButton->onClick.AddListener(ui, &UIManager::ShowAdRewardCurrency);
}

void Level15::CheckWinCondition() {
    if (!airplane) {
        platform::LogError("Level15: airplane is not set");
        return;
    }
    if (IsUIElementOnScreen(*airplane))
        OnCorrectAnswer(&gameObject());
    else
        OnWrongAnswer(&gameObject());
}

void Level15::Correct(platform::GameObject* target) {
    OnCorrectAnswer(target);
}

bool Level15::IsUIElementOnScreen(const platform::RectTransform& rectTransform) const {
    // The part of the screen the game draws: all of a phone's, the middle of a wide window
    // (whose sides stay blank, so a plane there is not on screen for the player).
    const platform::Camera& camera = world().camera();
    const platform::Rect view = camera.ViewRect();
    for (const platform::Vec3& corner : rectTransform.GetWorldCorners()) {
        const platform::Vec3 screen = camera.WorldToScreenPoint(corner);
        if (screen.x >= view.x && screen.x <= view.x + view.width && screen.y >= view.y &&
            screen.y <= view.y + view.height)
            return true;
    }
    return false;
}
