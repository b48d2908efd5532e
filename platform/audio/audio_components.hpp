#pragma once

namespace platform {

// Registers the audio components (AudioSource) with the data Registry, so that scenes and
// templates can create and configure them. Call once at start-up with the other
// registrations, before any scene loads; calling it again is harmless.
//
//   {"type": "AudioSource",
//    "fields": {"clip": "Sounds/bgm1", "loop": true, "playOnAwake": true, "volume": 0.8}}
// Bindable methods: Play, Pause, UnPause, Stop.
void RegisterAudioComponents();

}  // namespace platform
