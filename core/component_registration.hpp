#pragma once

// Registers every component type that scenes and templates may name: the engine's, then the
// game's. Programs call it once before the first scene loads; problems found in the
// registrations are logged as error lines.
void RegisterAllComponents();
