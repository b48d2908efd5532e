/*
 * Registers the engine's component types by calling one registration function per module, then
 * registers SightEvents itself.
 */
#include "platform/data/platform_components.hpp"

#include "platform/audio/audio_components.hpp"
#include "platform/data/registry.hpp"
#include "platform/engine/sight_events.hpp"
#include "platform/i18n/i18n_components.hpp"
#include "platform/text/text_components.hpp"
#include "platform/touch/touch_components.hpp"
#include "platform/ui/ui_components.hpp"

namespace platform {

void RegisterPlatformComponents() {
    RegisterUiComponents();
    RegisterI18nComponents();
    RegisterTextComponents();
    RegisterTouchComponents();
    RegisterAudioComponents();
    // SetEnabled is taken from Component: Method accepts a base class's method and converts it, so
    // bindings can name it on a SightEvents.
    Registry::Component<SightEvents>("SightEvents")
        .Field("onLeft", &SightEvents::onLeft)
        .Field("onReturned", &SightEvents::onReturned)
        .Method("SetEnabled", &Component::SetEnabled);
}

}  // namespace platform
