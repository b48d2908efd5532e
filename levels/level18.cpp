/*
 * Runs a two-step puzzle: a run of two taps opens the car and enables the drop query on target,
 * and the check later shrinks target and passes the level. Start and OnDestroy pair the tap
 * listener. The check itself returns at once; closing the car and giving the verdict wait for
 * ShrunkIn, when the tween completes.
 */
#include "levels/level18.hpp"

#include "platform/engine/log.hpp"
#include "platform/engine/while_alive.hpp"
#include "platform/touch/drop_query.hpp"
#include "platform/touch/tap_sequence.hpp"
#include "platform/tween/object_tweens.hpp"
#include "platform/ui/image.hpp"

void Level18::Start() {
    if (tapSequence) tapSequence->onCount.AddListener(this, &Level18::TapCount);
}

void Level18::OnDestroy() {
    if (tapSequence) tapSequence->onCount.RemoveListener(this, &Level18::TapCount);
}

void Level18::TapCount(int count) {
    platform::Log("已经点击： " + std::to_string(count));
    if (count == 2) Open();
}

void Level18::Open() {
    if (!car) {
        platform::LogError("Level18: car is not set");
        return;
    }
    // The picture changes before target is looked at, so without a target the car still shows as
    // open but no drop is enabled.
    car->SetSprite(oepn);
    if (!target) {
        platform::LogError("Level18: target is not set");
        return;
    }
    if (auto* dropQuery = target->GetComponent<platform::DropQuery>())
        dropQuery->SetEnabled(true);
    else
        platform::LogError("Level18: target has no DropQuery");
}

void Level18::Close() {
    if (!car) {
        platform::LogError("Level18: car is not set");
        return;
    }
    car->SetSprite(close);
}

void Level18::CheckWinCondition() {
    if (!target) {
        platform::LogError("Level18: target is not set");
        return;
    }
    // The callback uses the level, which may be destroyed before the tween ends, hence the
    // WhileAlive wrapper.
    platform::ScaleTo(*target, platform::Vec3(ShrunkScale, ShrunkScale, ShrunkScale), ShrinkSeconds)
        .OnComplete(platform::WhileAlive(this, [](Level18& level) { level.ShrunkIn(); }));
}

void Level18::ShrunkIn() {
    if (car) car->gameObject().SetAsLastSibling();
    // Without a car, Close only logs an error and the verdict below still follows.
    Close();
    OnCorrectAnswer(target.get());
}
