/*
 * Looks the service up by tag on each call and caches nothing, so a caller gets the current
 * scene's one.
 */
#include "levels/localization_service.hpp"

#include "core/data.hpp"
#include "platform/engine/world.hpp"
#include "platform/i18n/localization.hpp"

platform::Localization* FindLocalizationService(const platform::World& world) {
    platform::GameObject* service = world.FindWithTag(Data::localizationUI);
    return service ? service->GetComponent<platform::Localization>() : nullptr;
}
