#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/i18n/localization.hpp"

namespace platform {

// Shows the translation of a key on the Text label of its object, in the current language,
// with its tokens filled in (token_expansion.hpp): first this text's own tokens (SetToken),
// then the global ones (Localization::SetToken, LocalizationToken).
//
// It applies itself each time it is enabled, when its key or one of its own tokens is set,
// and, while enabled, when the language changes or a global token it uses changes. With a
// TextAnimationPlayer on the object the text goes through the player, so a new text is typed.
// The service is the one on the object tagged Localization::ServiceTag.
class LocalizedText : public Component {
    PLATFORM_COMPONENT(LocalizedText, Component)
  public:
    // The translation's key ("Title_12") (data). Code uses SetTranslationName.
    std::string translationName;

    // Makes `key` the translation name and shows its translation at once.
    void SetTranslationName(std::string key);
    const std::string& TranslationName() const { return translationName; }
    // Sets a token for this text only (it wins over a global token of the same name) and
    // shows the text again if it uses the token.
    void SetToken(const std::string& name, std::string value);

    // Shows the translation now. Nothing without a key; with no service, a warning (once)
    // and the label is left as it is; a missing translation shows the key. Costs a map look-up
    // and a copy of the text: cheap enough to call on every change, not meant for every frame.
    void UpdateLocalization();
    // The text applied last ("" before the first time).
    const std::string& AppliedText() const { return applied_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    Localization* Service();
    void StopListening();
    void OnTokenChanged(const std::string& name);
    void Show(const std::string& text);

    Ref<Localization> service_;
    Ref<Localization> listeningTo_;
    TokenValues tokens_;
    std::vector<std::string> usedTokens_;
    std::string applied_;
    bool warnedNoService_ = false;
    bool warnedNoLabel_ = false;
};

}  // namespace platform
