/*
 * Hands each log message to the page as level number, text pointer and byte length.
 */
#include "platform/backend/web/web_log_sink.hpp"

#include "platform/backend/web/web_bridge.hpp"

namespace platform::web {

void WebLogSink::Write(LogLevel level, std::string_view text) {
    web_log(static_cast<int>(level), text.data(), static_cast<int>(text.size()));
}

}  // namespace platform::web
