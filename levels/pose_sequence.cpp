/*
 * Steps through the child objects by index, with Show as the single place that changes which one
 * is active.
 */
#include "levels/pose_sequence.hpp"

#include "audio/sound_manager.hpp"
#include "platform/engine/game_object.hpp"

void PoseSequence::Awake() {
    Show(0);
}

void PoseSequence::Next() {
    // Also covers an object without children, where 1 >= 0 returns.
    if (index_ + 1 >= static_cast<int>(gameObject().ChildCount())) return;
    Show(index_ + 1);
    if (!animSound) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayAnimEffect();
}

void PoseSequence::Show(int index) {
    index_ = index;
    platform::GameObject& self = gameObject();
    for (std::size_t i = 0; i < self.ChildCount(); ++i)
        self.Child(i)->SetActive(static_cast<int>(i) == index);
}
