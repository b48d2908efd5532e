/*
 * Lets code trigger the overridable OnClicked while the button is interactable.
 */
#include "platform/ui/button.hpp"

namespace platform {

void Button::Click() {
    if (IsInteractable()) OnClicked();
}

}  // namespace platform
