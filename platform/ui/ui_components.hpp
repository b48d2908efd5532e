#pragma once

namespace platform {

// Registers the UI components, their fields and bindable methods with the data Registry, so
// that scenes and templates can build UI and bind events ("this button's click shows the
// settings view": Button.onClick -> View.Show). Call once at start-up with the other
// registrations, before any scene is loaded; calling it again is harmless.
//
// Data names: the C++ class names (RectTransform, CanvasScaler, CanvasGroup, Graphic, Image,
// Text, ToggleSwitch, UiSelectable, Button, Toggle, Stepper, View, Popups, UiAnimation,
// TooltipTrigger), the structs ViewAnimation and PopupEntry, the enums ImageShape, TextAlign,
// SlideEdge and UiAnimationKind; fields by their C++ names.
void RegisterUiComponents();

}  // namespace platform
