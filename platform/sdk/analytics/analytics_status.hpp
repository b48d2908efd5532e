#pragma once

#include <string>
#include <utility>

namespace platform {

// The outcome of an analytics operation: it worked, or it failed for the reason in `error`.
struct AnalyticsStatus {
    bool ok = true;
    std::string error;  // one line, empty when ok

    static AnalyticsStatus Ok() { return {}; }
    static AnalyticsStatus Failed(std::string why) { return {false, std::move(why)}; }
};

}  // namespace platform
