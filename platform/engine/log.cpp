/*
 * Sends each line to one shared sink pointer under one mutex, with standard error as the fallback
 * while no sink is installed. LogCapture installs itself through SetLogSink and puts the former
 * sink back when destroyed, so nested captures must end in the reverse order of their creation.
 * Its own mutex covers readers, which do not take the log's lock.
 */
#include "platform/engine/log.hpp"

#include <cmath>
#include <cstdio>

#include "platform/engine/number_text.hpp"

namespace platform {

std::string FloatText(float value) {
    // printf would write "nan", "-nan" (the sign of a NaN means nothing) or "inf".
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return GeneralText(value, 7);
}

namespace {

class StandardErrorSink : public LogSink {
  public:
    void Write(LogLevel level, std::string_view text) override {
        const char* prefix = level == LogLevel::Error     ? "[error] "
                             : level == LogLevel::Warning ? "[warning] "
                                                          : "";
        // The copy supplies the terminating null that fputs needs and a string_view may lack.
        std::string line = prefix;
        line.append(text);
        line += '\n';
        std::fputs(line.c_str(), stderr);
    }
};

std::mutex& LogMutex() {
    // A local static is built on first use, so even constructors of other static objects can log.
    static std::mutex mutex;
    return mutex;
}

StandardErrorSink& DefaultSink() {
    static StandardErrorSink sink;
    return sink;
}

LogSink* current_sink = nullptr;

}  // namespace

void LogAt(LogLevel level, std::string_view text) {
    // Held until Write returns, so a sink must not log or change the sink from inside Write: the
    // mutex is not recursive.
    std::lock_guard lock(LogMutex());
    (current_sink ? *current_sink : static_cast<LogSink&>(DefaultSink())).Write(level, text);
}

void Log(std::string_view text) {
    LogAt(LogLevel::Info, text);
}
void LogWarning(std::string_view text) {
    LogAt(LogLevel::Warning, text);
}
void LogError(std::string_view text) {
    LogAt(LogLevel::Error, text);
}

LogSink* SetLogSink(LogSink* sink) {
    // Waits for a Write in progress, so the sink that was replaced receives no further calls after
    // this returns.
    std::lock_guard lock(LogMutex());
    LogSink* previous = current_sink;
    current_sink = sink;
    return previous;
}

LogCapture::LogCapture() {
    // Done in the body because another thread may call Write at once, which needs mutex_ and
    // lines_ already built.
    previous_ = SetLogSink(this);
}

LogCapture::~LogCapture() {
    SetLogSink(previous_);
}

void LogCapture::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    lines_.push_back({level, std::string(text)});
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

std::vector<std::string> LogCapture::Texts() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> texts;
    for (const auto& line : lines_) texts.push_back(line.text);
    return texts;
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> texts;
    for (const auto& line : lines_)
        if (line.level == level) texts.push_back(line.text);
    return texts;
}

bool LogCapture::Contains(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    for (const auto& line : lines_)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace platform
