#pragma once

#include <string>

#include "platform/engine/component.hpp"

// Local notifications. Not used in this build: every operation does nothing.
class Localpush : public platform::Component {
    PLATFORM_COMPONENT(Localpush, platform::Component)
  public:
    std::string title = "Break the brick with joy!";
    std::string contents = "Play right now!";

    void Init_Notification();
    // Would schedule a notification `second` seconds from now.
    void SetNotification(const std::string& notificationTitle, const std::string& body, int second);
    void CancelAllNotification();

    void Start() override;
    // When the application gains (true) or loses (false) the focus.
    void OnApplicationFocus(bool hasFocus);
    void OnApplicationQuit();
};
