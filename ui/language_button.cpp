/*
 * Offers one language as a button and colours it by whether that language is current. Choose only
 * changes the language; the colours follow from onLanguageChanged, so a button that loses the
 * choice is repainted as well. Without a Localization, a click does nothing and IsChosen is false.
 */
#include "ui/language_button.hpp"

#include "platform/engine/color.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/world.hpp"
#include "platform/i18n/localization.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace {
constexpr platform::Color Blue{0.3f, 0.553f, 0.965f, 1};
constexpr platform::Color White{1, 1, 1, 1};
}  // namespace

void LanguageButton::Awake() {
    localization_ = platform::Localization::Find(world());
    if (auto* button = gameObject().GetComponent<platform::Button>())
        button->onClick.AddListener(this, &LanguageButton::Choose);
    if (localization_)
        localization_->onLanguageChanged.AddListener(this, &LanguageButton::ShowChosen);
}

void LanguageButton::OnDestroy() {
    // The Localization is not owned by this button and can outlive it, so the listener must not
    // stay behind.
    if (localization_)
        localization_->onLanguageChanged.RemoveListener(this, &LanguageButton::ShowChosen);
}

bool LanguageButton::IsChosen() const {
    return localization_ && localization_->CurrentLanguage() == language;
}

void LanguageButton::Choose() {
    // Pressing the language already in use does not set it again.
    if (localization_ && !IsChosen()) localization_->SetLanguage(language);
}

void LanguageButton::ShowChosen() {
    const bool chosen = IsChosen();
    if (auto* image = gameObject().GetComponent<platform::Image>()) {
        // Fill and label swap colours, while the blue outline keeps an unchosen white button
        // visible.
        image->SetColor(chosen ? Blue : White);
        image->outlineColor = Blue;
        image->outlineWidth = 4;
    }
    if (label) label->SetColor(chosen ? White : Blue);
}
