#include "platform/i18n/localized_text.hpp"

#include <algorithm>

#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/text/text_animation_player.hpp"
#include "platform/ui/text.hpp"

namespace platform {

void LocalizedText::SetTranslationName(std::string key) {
    translationName = std::move(key);
    UpdateLocalization();
}

void LocalizedText::SetToken(const std::string& name, std::string value) {
    auto it = tokens_.find(name);
    if (it != tokens_.end() && it->second == value) return;
    tokens_[name] = std::move(value);
    if (std::find(usedTokens_.begin(), usedTokens_.end(), name) != usedTokens_.end())
        UpdateLocalization();
}

void LocalizedText::UpdateLocalization() {
    if (translationName.empty()) return;
    Localization* service = Service();
    // Listening starts here rather than in OnEnable alone, so a text that outlives its
    // service (a scene load) follows the next one.
    if (service && listeningTo_.get() != service && IsActiveAndEnabled()) {
        StopListening();
        service->onLanguageChanged.AddListener(this, &LocalizedText::UpdateLocalization);
        service->onTokenChanged.AddListener(this, &LocalizedText::OnTokenChanged);
        listeningTo_ = service;
    }
    if (!service) return;
    usedTokens_.clear();
    const std::string* translation = service->Translation(translationName);
    // A missing key shows as itself: visible in the game, and named once in the log.
    Show(translation ? service->Expand(*translation, &tokens_, &usedTokens_) : translationName);
}

void LocalizedText::OnEnable() {
    UpdateLocalization();
}

void LocalizedText::OnDisable() {
    StopListening();
}

void LocalizedText::StopListening() {
    if (Localization* service = listeningTo_.get()) {
        service->onLanguageChanged.RemoveListener(this, &LocalizedText::UpdateLocalization);
        service->onTokenChanged.RemoveListener(this, &LocalizedText::OnTokenChanged);
    }
    listeningTo_.reset();
}

Localization* LocalizedText::Service() {
    if (!service_) service_ = Localization::Find(world());
    if (!service_ && !warnedNoService_) {
        warnedNoService_ = true;
        LogWarning("LocalizedText on \"" + gameObject().name() +
                   "\": no Localization on an active object tagged \"" +
                   std::string(Localization::ServiceTag) + "\"; the text stays as it is");
    }
    return service_.get();
}

void LocalizedText::OnTokenChanged(const std::string& name) {
    if (tokens_.count(name)) return;  // this text's own value hides the global one
    if (std::find(usedTokens_.begin(), usedTokens_.end(), name) != usedTokens_.end())
        UpdateLocalization();
}

void LocalizedText::Show(const std::string& text) {
    applied_ = text;
    if (auto* player = GetComponent<TextAnimationPlayer>(); player && player->enabled()) {
        // The same text again (a re-enable, another token) is not typed again.
        if (player->FullText() != text) player->ShowText(text);
        return;
    }
    if (Text* label = GetComponent<Text>()) {
        label->SetText(text);
    } else if (!warnedNoLabel_) {
        warnedNoLabel_ = true;
        LogWarning("LocalizedText on \"" + gameObject().name() +
                   "\" has no Text on its object to show \"" + translationName + "\"");
    }
}

}  // namespace platform
