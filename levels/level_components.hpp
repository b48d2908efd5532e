#pragma once

// Registers every level class and the answer items its templates use with the data registry: each
// class under its name, with the fields its scene or template supplies and the methods event
// bindings may call. Called by RegisterAllComponents before any scene loads; calling it again is
// harmless.
void RegisterLevelComponents();
