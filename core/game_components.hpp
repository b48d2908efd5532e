#pragma once

// Registers the play scene's game classes (managers, levels, answer items, screen helpers)
// with the data registry: each under its class name, with the fields its scene or template
// supplies and the methods event bindings may call. Call once at start-up, before any scene
// is loaded; calling it again is harmless.
void RegisterGameComponents();
