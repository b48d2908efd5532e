#pragma once

namespace platform {

// Registers the touch components, their fields and bindable methods with the data Registry,
// so that scenes and templates can put them on objects and bind their events. Call once at
// start-up with the other registrations, before any scene is loaded; calling it again is
// harmless.
void RegisterTouchComponents();

}  // namespace platform
