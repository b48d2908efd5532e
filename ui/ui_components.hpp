#pragma once

// Registers the play screen (UIManager) and its helpers (button feedback, screen fitting, the
// level select, the coin flight, the sign-in calendar) with the data registry: each class under
// its name, with the fields its scene or template supplies and the methods event bindings may
// call. Called by RegisterAllComponents before any scene loads; calling it again is harmless.
void RegisterUiComponents();
