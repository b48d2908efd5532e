#pragma once

#include "platform/engine/event.hpp"
#include "platform/ui/ui_selectable.hpp"

namespace platform {

// A push button: a click (a finger down and up on it, see UiSelectable) runs onClick.
// Listeners run in the order added: those configured in data first, then those added by
// code; a listener added as a (receiver, method) pair is removed by the same pair
//     button->onClick.AddListener(this, &UIManager::OnSkipLevelButtonClicked);
//     button->onClick.RemoveListener(this, &UIManager::OnSkipLevelButtonClicked);
// onPress (from UiSelectable) fires at the touch itself, before the click, for feedback.
// Its look is its graphics (an Image background and a Text label, see ui_factory.hpp), the
// pressed shrink and the dimming while not interactable.
class Button : public UiSelectable {
    PLATFORM_COMPONENT(Button, UiSelectable)
  public:
    Event<> onClick;

    // Clicks the button from code: runs onClick if it takes input (interactable, enabled on
    // an active object); does nothing otherwise.
    void Click();

  protected:
    void OnClicked() override { onClick.Invoke(); }
};

}  // namespace platform
