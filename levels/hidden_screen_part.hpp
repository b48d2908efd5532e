#pragma once

#include <vector>

#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"

// Keeps a part of the play screen (the title, the settings button) hidden while a level is on
// screen: Hide when the level is created, Restore when it is destroyed. The part comes back
// only once no other keeper hides it, so a level that replaces an instance of itself (or of
// another level hiding the same part) keeps it hidden whichever of the two goes first. Main
// thread only.
class HiddenScreenPart {
  public:
    HiddenScreenPart() = default;
    HiddenScreenPart(const HiddenScreenPart&) = delete;
    HiddenScreenPart& operator=(const HiddenScreenPart&) = delete;
    ~HiddenScreenPart();

    // Hides `part` and keeps it; nothing for none.
    void Hide(platform::GameObject* part);
    // Shows the kept part again unless another keeper still hides it. Once only.
    void Restore();

  private:
    void Forget();

    // Kept from Hide: the part comes back even when the screen goes first.
    platform::Ref<platform::GameObject> part_;
    static std::vector<const HiddenScreenPart*> keepers_;
};
