#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

// Where log lines go. The backend installs one; tests install a LogCapture.
// Write may be called from any thread (the ad SDK's start callback logs off the main thread);
// the log serialises calls, so a sink need not lock.
class LogSink {
  public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view text) = 0;
};

// The game's log. Lines are plain text; the level decides how a backend shows them.
void Log(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);
void LogAt(LogLevel level, std::string_view text);

// Installs the sink for every later line; nullptr restores the default (standard error).
// Returns the sink that was installed before.
LogSink* SetLogSink(LogSink* sink);

// "True"/"False", the way the game's log lines write a bool.
inline const char* BoolText(bool value) {
    return value ? "True" : "False";
}

// A float the way the game's log lines write a plain number: up to seven significant digits,
// no trailing zeros, no exponent in the usual range ("1.732051", "180", "-0.5"); an exponent
// beyond it ("1e+07", "1e-05"); "NaN", "Infinity" and "-Infinity" for the values that are not
// numbers.
std::string FloatText(float value);

struct LogLine {
    LogLevel level;
    std::string text;
    bool operator==(const LogLine&) const = default;
};

// A sink that keeps every line, for tests. Installs itself on construction and puts the
// previous sink back on destruction.
class LogCapture : public LogSink {
  public:
    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(LogLevel level, std::string_view text) override;

    std::vector<LogLine> Lines() const;
    // The texts of the lines, optionally only those of one level.
    std::vector<std::string> Texts() const;
    std::vector<std::string> Texts(LogLevel level) const;
    // True when some line of any level contains `fragment`.
    bool Contains(std::string_view fragment) const;
    void Clear();

  private:
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
    LogSink* previous_ = nullptr;
};

}  // namespace platform
