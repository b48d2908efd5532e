#pragma once

#include <string>

#include "platform/engine/component.hpp"

namespace platform {

// A named token value that a scene holds (the level number in "Level {lvToken}"). Its value
// is the global value of the token in the Localization service: set it, and every localized
// text that uses the token changes at once. Two tokens of one name share one value, and the
// value stays with the service when the token is gone.
class LocalizationToken : public Component {
    PLATFORM_COMPONENT(LocalizationToken, Component)
  public:
    // The token's name as translations write it between braces ("lvToken") (data).
    std::string tokenName;
    // The value; set by data as the start value, by code through SetValue.
    std::string value;

    // Stores `newValue` and gives it to the service, which updates the texts using the token.
    void SetValue(std::string newValue);

    // Gives the value to the service each time the token is enabled (it may have been
    // changed while the token was inactive).
    void OnEnable() override;

  private:
    void Publish();
};

}  // namespace platform
