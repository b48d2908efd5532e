#pragma once

namespace platform {

// The four kinds of ad the network serves.
enum class AdFormat { Splash, Banner, FullScreen, Reward };

// "splash", "banner", "fullscreen", "reward": the names the demo's settings use.
const char* AdFormatName(AdFormat format);

}  // namespace platform
