#pragma once

namespace platform {

// Registers the localization components (Localization, LocalizedText, LocalizationToken)
// with the data Registry, so that scenes and templates can create and configure them. Call
// once at start-up with the other registrations, before any scene loads; calling it again
// is harmless.
//
//   {"name": "Localization", "tag": "Localization_UI",
//    "components": [{"type": "Localization"}]}
//   {"type": "LocalizedText", "fields": {"translationName": "Play"}}
//   {"type": "LocalizationToken", "fields": {"tokenName": "lvToken", "value": "1"}}
// Bindable methods: Localization.SetLanguage(string), LocalizedText.SetTranslationName(string),
// LocalizationToken.SetValue(string).
void RegisterI18nComponents();

}  // namespace platform
