/*
 * Ties the type, field and method names used in data files to the C++ members of the three
 * localization components, so the registry can create, fill and bind them by name.
 */
#include "platform/i18n/i18n_components.hpp"

#include "platform/data/registry.hpp"
#include "platform/i18n/localization.hpp"
#include "platform/i18n/localization_token.hpp"
#include "platform/i18n/localized_text.hpp"

namespace platform {

void RegisterI18nComponents() {
    Registry::Component<Localization>("Localization")
        .Field("languagesFile", &Localization::languagesFile)
        .Method("SetLanguage", &Localization::SetLanguage);
    // The quoted names are the contract with scene and template data: a C++ member can be renamed
    // freely, but changing a string breaks the data that uses it.
    Registry::Component<LocalizedText>("LocalizedText")
        .Field("translationName", &LocalizedText::translationName)
        .Method("SetTranslationName", &LocalizedText::SetTranslationName)
        .Method("UpdateLocalization", &LocalizedText::UpdateLocalization);
    Registry::Component<LocalizationToken>("LocalizationToken")
        .Field("tokenName", &LocalizationToken::tokenName)
        .Field("value", &LocalizationToken::value)
        .Method("SetValue", &LocalizationToken::SetValue);
}

}  // namespace platform
