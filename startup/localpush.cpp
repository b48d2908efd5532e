/*
 * Gives every notification operation an empty body, so callers can use the component without any
 * effect.
 */
#include "startup/localpush.hpp"

void Localpush::Init_Notification() {}

void Localpush::SetNotification(const std::string&, const std::string&, int) {}

void Localpush::CancelAllNotification() {}

void Localpush::Start() {}

void Localpush::OnApplicationFocus(bool) {}

void Localpush::OnApplicationQuit() {}
