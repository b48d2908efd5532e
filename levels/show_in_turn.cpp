/*
 * Activates a list of objects step by step, each step scheduling the next through a timer.
 */
#include "levels/show_in_turn.hpp"

#include "platform/tween/invoke.hpp"

void ShowInTurn::Play() {
    if (playing_) return;
    playing_ = true;
    ShowNext();
}

void ShowInTurn::ShowNext() {
    while (shown_ < objects.size()) {
        if (platform::GameObject* next = objects[shown_].get()) next->SetActive(true);
        // Counts an empty reference too, so a missing object still takes its interval.
        ++shown_;
        if (interval > 0 && shown_ < objects.size()) {
            platform::Invoke(this, interval, &ShowInTurn::ShowNext);
            return;
        }
    }
}
