#pragma once

// Registers the start-up classes (SceneLoader, ButtonLogin, ButtonStart, SDKManager,
// Localpush) with the data registry, so that scenes can place and wire them: fields by their
// C++ names, and the scene loader's operations as bindable methods. Call once at start-up
// with the other registrations, before any scene is loaded; calling it again is harmless.
void RegisterStartupComponents();
