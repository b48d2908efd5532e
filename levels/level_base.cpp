#include "levels/level_base.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "audio/sound_list.hpp"
#include "audio/sound_manager.hpp"
#include "audio/vibration_manager.hpp"
#include "core/game_manager.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/tween/object_tweens.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/ui_manager.hpp"

namespace {

// The centre coordinate nearest to `at` that keeps a span of `half` each side inside
// [low, high]; the middle when the span does not fit.
float KeepInside(float at, float half, float low, float high) {
    if (high - low < 2 * half) return (low + high) / 2;
    return std::clamp(at, low + half, high - half);
}

// The band of the screen between the play screen's bars, which draw over the level: from
// the top of the bottom bar's buttons to the bottom of the top bar's; the level's own
// height where the buttons are not known.
platform::Rect MarkRoom(const platform::GameObject& level) {
    const auto* area = level.GetComponent<platform::RectTransform>();
    platform::Rect room = area ? area->WorldRect() : platform::Rect{};
    const UIManager* ui = UIManager::Instance();
    if (!ui || !area) return room;
    const auto rectOf = [](const platform::Ref<platform::Button>& button) {
        const auto* rect =
            button ? button->gameObject().GetComponent<platform::RectTransform>() : nullptr;
        return rect ? std::optional<platform::Rect>(rect->WorldRect()) : std::nullopt;
    };
    float low = room.y, high = room.y + room.height;
    bool lowSet = false, highSet = false;
    for (const auto* below : {&ui->homeButton, &ui->tooltipButton, &ui->skipButton})
        if (const auto r = rectOf(*below)) {
            low = lowSet ? std::max(low, r->y + r->height) : r->y + r->height;
            lowSet = true;
        }
    for (const auto* above : {&ui->settingsButton, &ui->adButton})
        if (const auto r = rectOf(*above)) {
            high = highSet ? std::min(high, r->y) : r->y;
            highSet = true;
        }
    if (high > low) {
        room.y = low;
        room.height = high - low;
    }
    return room;
}

// Moves `mark`, grown to `grow` times its size, up or down into the room between the bars:
// a mark half under the hint button is lost.
void KeepMarkInLevel(const platform::GameObject& level, platform::GameObject& mark, float grow) {
    const auto* size = mark.GetComponent<platform::RectTransform>();
    if (!size || !level.GetComponent<platform::RectTransform>()) return;
    const platform::Rect inside = MarkRoom(level);
    const platform::Rect own = size->WorldRect();
    platform::Vec3 at = mark.position();
    at.y = KeepInside(at.y, own.height * grow / 2, inside.y, inside.y + inside.height);
    mark.SetPosition(at);
}

// A copy of `mark` at the target's world position under `level`, moved in as far as it
// takes to stay whole inside the level when grown `grow` times, or nullptr after an error
// line naming what is missing.
platform::GameObject* PlaceMark(platform::GameObject& level, const platform::TemplateRef& mark,
                                const char* markField, platform::GameObject* target, float grow) {
    if (!mark) {
        platform::LogError(std::string("LevelBase: UIManager.") + markField + " is not set");
        return nullptr;
    }
    if (!target) {
        platform::LogError(std::string("LevelBase: no target for the ") + markField);
        return nullptr;
    }
    platform::GameObject* placed = level.world().Instantiate(*mark, target->position(), &level);
    if (placed) KeepMarkInLevel(level, *placed, grow);
    return placed;
}

}  // namespace

void LevelBase::OnCorrectAnswer(platform::GameObject* target) {
    if (isPassed) return;
    isPassed = true;

    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    platform::GameObject* mark =
        PlaceMark(gameObject(), ui->correctPrefab, "correctPrefab", target, CorrectMarkScale);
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
    if (!PlaceMark(gameObject(), ui->wrongPrefab, "wrongPrefab", target, WrongMarkReach)) return;

    if (VibrationManager* vibration = VibrationManager::Instance()) vibration->Vibrate(7);
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayEffect(SoundList::sound_play_sfx_wrong());
    if (GameManager* game = GameManager::Instance()) game->ShowErrorTips();
}
