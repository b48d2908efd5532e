#pragma once

// Registers sound, settings switches and haptics with the data registry: each class under its
// name, with the fields its scene or template supplies and the methods event bindings may
// call. Called by RegisterAllComponents before any scene loads; calling it again is harmless.
void RegisterAudioComponents();
