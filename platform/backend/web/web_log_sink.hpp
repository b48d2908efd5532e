#pragma once

#include <string_view>

#include "platform/engine/log.hpp"

namespace platform::web {

// Sends the game's log to the page, which prints it to the browser console and keeps it for
// the automation interface (game.log()).
class WebLogSink : public LogSink {
  public:
    void Write(LogLevel level, std::string_view text) override;
};

}  // namespace platform::web
