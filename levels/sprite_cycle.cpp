/*
 * Steps an Image through a list of sprites on unscaled time; Show sets the index, the timer and
 * the picture together.
 */
#include "levels/sprite_cycle.hpp"

#include "platform/engine/game_object.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/image.hpp"

void SpriteCycle::Play() {
    if (playing_ || frames.size() < 2) return;
    playing_ = true;
    Show(1);
}

void SpriteCycle::Stop() {
    if (!playing_) return;
    playing_ = false;
    Show(0);
}

void SpriteCycle::Update() {
    if (!playing_) return;
    shownFor_ += world().time().unscaledDeltaTime;
    // With seconds at 0 or below the current frame stays up until Stop.
    if (seconds <= 0 || shownFor_ < seconds) return;
    Show((index_ + 1) % frames.size());
}

// Leaves the first frame in place, so the loop does not resume by itself when enabled again.
void SpriteCycle::OnDisable() {
    Stop();
}

void SpriteCycle::Show(std::size_t index) {
    index_ = index;
    shownFor_ = 0;
    if (platform::Image* image = gameObject().GetComponent<platform::Image>())
        image->SetSprite(frames[index]);
}
