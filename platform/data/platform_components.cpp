#include "platform/data/platform_components.hpp"

#include "platform/data/registry.hpp"

namespace platform {

void RegisterPlatformComponents() {
    // Each platform module adds its components here as it gains some, for instance:
    //   Registry::Component<Button>("Button").Base<Selectable>().Field("onClick",
    //   &Button::onClick);
}

}  // namespace platform
