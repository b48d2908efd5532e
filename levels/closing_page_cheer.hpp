#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"

// The closing page's cheer for a player who has solved every riddle: once the page has faded
// in, `burst` (inactive in the template, a CelebrationBurst on it) throws its pieces, with the
// success sound and the success haptic. A player who skipped some gets no cheer (the page's
// words, RiddleTally, say how many are left). Its button takes the player to the level
// select, to play any riddle again.
class ClosingPageCheer : public platform::Component {
    PLATFORM_COMPONENT(ClosingPageCheer, platform::Component)
  public:
    // Seconds of real time between the page's creation and the cheer. Default 0.8: the play
    // view switches over and the page fades in first.
    static constexpr float CheerDelay = 0.8f;

    platform::Ref<platform::GameObject> burst;  // activated for the cheer (template)

    // First frame: the cheer CheerDelay later (nothing if the page is gone by then), when
    // every riddle has been solved.
    void Start() override;
    // The burst, SoundList::success and haptic level 1 (each silent when switched off).
    void Cheer();
    // Shows the level select view (UIManager.levelView) over the page.
    void OpenLevelSelect();
};
