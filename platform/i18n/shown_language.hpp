#pragma once

namespace platform {

class World;

// True when the game in `world` shows Chinese: the current language of its localization
// service, or without one the device's language. The demo services (ads, the account's
// demo player) follow it, so that a player meets one language on screen.
bool ShowsChinese(const World& world);

}  // namespace platform
