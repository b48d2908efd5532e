/*
 * Builds a phrase from a translation and one token value; Date picks the key by month, so 27
 * December expands Date_12 with dateDay 27.
 */
#include "ui/sign_in_words.hpp"

#include "platform/i18n/localization.hpp"

namespace SignInWords {

std::string WithToken(platform::World& world, const std::string& key, const std::string& token,
                      const std::string& value) {
    platform::Localization* service = platform::Localization::Find(world);
    if (!service) return key;
    const std::string* translation = service->Translation(key);
    // A key without a translation also comes back as it is, with no token expanded.
    if (!translation) return key;
    const platform::TokenValues local{{token, value}};
    return service->Expand(*translation, &local);
}

std::string Date(platform::World& world, const platform::LocalDate& date) {
    return WithToken(world, "Date_" + std::to_string(date.month), "dateDay",
                     std::to_string(date.day));
}

}  // namespace SignInWords
