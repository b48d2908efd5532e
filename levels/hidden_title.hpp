#pragma once

#include <vector>

#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"

// Keeps the play screen's title (UIManager.titleObject) hidden while a level is on screen: Hide
// when the level is created, Restore when it is destroyed. The title comes back only once no
// other keeper hides it, so a level that replaces an instance of itself (or of another level
// without a title) keeps it hidden whichever of the two goes first. Main thread only.
class HiddenTitle {
  public:
    HiddenTitle() = default;
    HiddenTitle(const HiddenTitle&) = delete;
    HiddenTitle& operator=(const HiddenTitle&) = delete;
    ~HiddenTitle();

    // Hides the title of the current UIManager and keeps it; nothing without a screen.
    void Hide();
    // Shows the kept title again unless another keeper still hides it. Once only.
    void Restore();

  private:
    void Forget();

    // Kept from Hide: the title comes back even when the screen goes first.
    platform::Ref<platform::GameObject> title_;
    static std::vector<const HiddenTitle*> keepers_;
};
