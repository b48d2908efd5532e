#pragma once

#include <string>

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"

namespace platform {
class Localization;
class Text;
}  // namespace platform

// One language of the settings: a tap makes `language` the game's language (every text
// changes at once, and the choice is kept for the next start). The button looks chosen (filled)
// while its language is the current one, plain (outlined) otherwise. Needs a Button and an
// Image on its object and the localization service in the scene.
class LanguageButton : public platform::Component {
    PLATFORM_COMPONENT(LanguageButton, platform::Component)
  public:
    std::string language;                 // a language name of the languages file ("Chinese")
    platform::Ref<platform::Text> label;  // its caption, coloured to match the look

    // Creation: listens to the button and to language changes.
    void Awake() override;
    void Start() override { ShowChosen(); }
    void OnDestroy() override;

    // True while `language` is the current language.
    bool IsChosen() const;

  private:
    void Choose();
    void ShowChosen();

    platform::Ref<platform::Localization> localization_;
};
