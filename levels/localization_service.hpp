#pragma once

namespace platform {
class Localization;
class World;
}  // namespace platform

// The localization service of the scene: the one on the object tagged Data::localizationUI,
// or nullptr when there is no such object or it has no service.
platform::Localization* FindLocalizationService(const platform::World& world);
