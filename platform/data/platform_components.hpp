#pragma once

namespace platform {

// Registers the engine's own component types (widgets, players, gesture services...) with the
// Registry, so that data files can name them. Call once at start-up, before the game's own
// registration and before any scene is loaded; calling it again is harmless.
void RegisterPlatformComponents();

}  // namespace platform
