#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/draw_list.hpp"
#include "platform/engine/screen_info.hpp"

namespace platform {

// What a backend (headless or web) supplies to the engine. Input goes the other way: the
// backend pushes pointer, key and motion samples into the world's Input before each frame.
class Backend {
  public:
    virtual ~Backend() = default;

    // The text of a file under assets/, by path relative to that folder
    // ("Scenes/0_Splash.json"); nullopt when there is no such file.
    virtual std::optional<std::string> ReadText(std::string_view path) = 0;

    virtual ScreenInfo Screen() const = 0;

    // Opens `url` in the system browser, without giving it access to the game.
    virtual void OpenUrl(std::string_view url) = 0;

    // Called after a frame whose draw list differs from the last one presented.
    virtual void Present(const DrawList& list) = 0;
};

}  // namespace platform
