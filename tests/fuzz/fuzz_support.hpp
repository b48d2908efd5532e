#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/engine/log.hpp"

// Shared by the fuzz targets: bad input is expected to log, so the log goes nowhere (printing
// every line would slow the run ten times); a broken property stops the run like a crash, so
// that libFuzzer keeps the input.
namespace fuzz {

class SilentLog : public platform::LogSink {
  public:
    void Write(platform::LogLevel, std::string_view) override {}
};

// Installs the silent log for the whole run; call at the start of every input.
inline void SilenceLog() {
    static SilentLog sink;
    platform::SetLogSink(&sink);
}

// Stops the run with `what` when `holds` is false.
inline void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz property broken: %s\n", what);
    std::abort();
}

}  // namespace fuzz
