#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/event.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/toggle.hpp"

class LevelBase;

// Level 30's bedroom: what its switches and the player's trips away from the game mean. The
// lamp and the curtains are natural tries: the first switch of each is one wrong answer at it,
// and every switch makes the baby complain again, so that trying them out costs one error
// each, never a row of them. What the baby complains of follows the lamp: onBright while it is
// on, onStillBright once it is off (the room dims, yet something still shines). Coming back to
// the game (SightReturned, after the screen was off or another app was in front) puts the baby
// to sleep only while the lamp is off: then onDark fires, once; with the lamp still on the
// baby only complains. A trip away that a full-screen ad caused (the ad was open when the game
// left sight, or still is on the way back) is not the player's doing and changes nothing.
// Nothing happens once `level` is passed.
class BedtimeCheck : public platform::Component {
    PLATFORM_COMPONENT(BedtimeCheck, platform::Component)
  public:
    platform::Ref<LevelBase> level;                // where the wrong answers go
    platform::Ref<platform::Toggle> lamp;          // on at the start; its isOn is the lamp
    platform::Ref<platform::GameObject> curtains;  // the wrong mark's place for the curtains
    // The baby complains with the lamp on: the lamp switched (back) on, the curtains switched
    // while it is on, or a return to the game with it on.
    platform::Event<> onBright;
    // The baby complains with the lamp off: the lamp switched off, or the curtains switched
    // while it is off.
    platform::Event<> onStillBright;
    // The room went dark: a return to the game with the lamp off. Fires once.
    platform::Event<> onDark;

    // The lamp was switched (bound to its value change).
    void LampSwitched(bool isOn);
    // The curtains were drawn or opened (bound to their value change).
    void CurtainsSwitched(bool closed);
    // The game came back into sight.
    void SightReturned();

    // Notes, in every frame the game is in sight, whether a full-screen ad is open.
    void LateUpdate() override;

  private:
    static bool FullScreenAdOpen();
    bool Over() const;
    bool LampOn() const;
    void Complain();
    void Tried(bool& triedBefore, platform::GameObject* at);

    bool lampTried_ = false;
    bool curtainsTried_ = false;
    bool dark_ = false;
    bool adOpenWhenLastInSight_ = false;
};
