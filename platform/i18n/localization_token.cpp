#include "platform/i18n/localization_token.hpp"

#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/i18n/localization.hpp"

namespace platform {

void LocalizationToken::SetValue(std::string newValue) {
    value = std::move(newValue);
    Publish();
}

void LocalizationToken::OnEnable() {
    Publish();
}

void LocalizationToken::Publish() {
    if (tokenName.empty()) {
        LogWarning("LocalizationToken on \"" + gameObject().name() + "\" has no tokenName");
        return;
    }
    // Without a service yet, the service collects the value itself when it starts.
    if (Localization* service = Localization::Find(world())) service->SetToken(tokenName, value);
}

}  // namespace platform
