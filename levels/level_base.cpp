#include "levels/level_base.hpp"

#include <string>

#include "audio/sound_list.hpp"
#include "audio/sound_manager.hpp"
#include "audio/vibration_manager.hpp"
#include "core/game_manager.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/tween/object_tweens.hpp"
#include "ui/ui_manager.hpp"

namespace {

// A copy of `mark` at the target's world position under `level`, or nullptr after an error
// line naming what is missing.
platform::GameObject* PlaceMark(platform::GameObject& level, const platform::TemplateRef& mark,
                                const char* markField, platform::GameObject* target) {
    if (!mark) {
        platform::LogError(std::string("LevelBase: UIManager.") + markField + " is not set");
        return nullptr;
    }
    if (!target) {
        platform::LogError(std::string("LevelBase: no target for the ") + markField);
        return nullptr;
    }
    return level.world().Instantiate(*mark, target->position(), &level);
}

}  // namespace

void LevelBase::OnCorrectAnswer(platform::GameObject* target) {
    if (isPassed) return;
    isPassed = true;

    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    platform::GameObject* mark =
        PlaceMark(gameObject(), ui->correctPrefab, "correctPrefab", target);
    if (!mark) return;

    const platform::Ref<GameManager> game(GameManager::Instance());
    mark->SetLocalScale({0, 0, 0});
    platform::ScaleTo(*mark, {CorrectMarkScale, CorrectMarkScale, CorrectMarkScale},
                      CorrectMarkSeconds)
        .OnComplete([game] {
            if (GameManager* manager = game.get()) manager->CompleteLevel();
        });

    if (VibrationManager* vibration = VibrationManager::Instance()) vibration->Vibrate(1);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffect(SoundList::correct);
}

void LevelBase::OnWrongAnswer(platform::GameObject* target) {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    if (!PlaceMark(gameObject(), ui->wrongPrefab, "wrongPrefab", target)) return;

    if (VibrationManager* vibration = VibrationManager::Instance()) vibration->Vibrate(7);
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayEffect(SoundList::sound_play_sfx_wrong());
    if (GameManager* game = GameManager::Instance()) game->ShowErrorTips();
}
