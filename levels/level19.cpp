/*
 * Chains a drop to a delayed pass: the listener set in Awake moves target and shows the moon, and
 * after PassDelay Pass changes the flower's picture and gives the verdict. Each stage stops with
 * an error line when an object it needs is missing, so the later ones do not run.
 */
#include "levels/level19.hpp"

#include "platform/engine/log.hpp"
#include "platform/touch/drop_query.hpp"
#include "platform/tween/invoke.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"

void Level19::Awake() {
    platform::DropQuery* dropQuery = target ? target->GetComponent<platform::DropQuery>() : nullptr;
    if (!dropQuery) {
        platform::LogError("Level19: target has no DropQuery");
        return;
    }
    dropQuery->onDropped.AddListener(this, &Level19::isOccupied);
}

void Level19::isOccupied(platform::GameObject* go) {
    // The spot's first child is the anchor, so a spot without children is refused before Child(0)
    // is read.
    if (!target || !go || go->ChildCount() == 0) {
        platform::LogError("Level19: the drop spot has no anchor");
        return;
    }
    target->gameObject().SetPosition(go->Child(0)->position());
    // By now target has moved; without a moon it stays there and no Pass is scheduled.
    if (!moon) {
        platform::LogError("Level19: moon is not set");
        return;
    }
    moon->SetActive(true);
    platform::Invoke(this, PassDelay, &Level19::Pass);
}

void Level19::Pass() {
    platform::Image* image = flower ? flower->GetComponent<platform::Image>() : nullptr;
    if (!image) {
        platform::LogError("Level19: flower has no Image");
        return;
    }
    image->SetSprite(open);
    OnCorrectAnswer(flower.get());
}

void Level19::CheckWinCondition() {}
