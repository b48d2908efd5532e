#pragma once

namespace platform {

// Registers the text effects (TextAnimationPlayer) with the data Registry, so that scenes and
// templates can create and configure them. Call once at start-up with the other
// registrations, before any scene loads; calling it again is harmless.
//
//   {"type": "TextAnimationPlayer",
//    "fields": {"typewriter": true, "lettersPerSecond": 24, "onTextShowed": [...]}}
// Bindable methods: ShowText(string), SetTypewriter(bool), SkipTypewriter.
void RegisterTextComponents();

}  // namespace platform
