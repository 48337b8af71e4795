/*
 * Filters a printf-style message by level, formats it and hands it to the installed sink, or to
 * stderr when there is none. The sink and the minimum level live in function-local statics,
 * created on first use, so logging also works while other files' globals are still being
 * initialised.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <utility>
#include <vector>

namespace engine {
namespace {
LogSink& currentSink() {
    static LogSink sink;
    return sink;
}

std::atomic<LogLevel>& minimumLevel() {
    static std::atomic<LogLevel> level{LogLevel::Info};
    return level;
}

// Formats in two passes, one to measure and one to write. The first uses up its argument list, so
// it works on a copy. The measured length leaves out the terminator, hence the extra byte; a
// negative length, an encoding error, gives empty text.
std::string formatText(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (length > 0) {
        std::vector<char> buffer(static_cast<size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        text.assign(buffer.data(), static_cast<size_t>(length));
    }
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

void emit(LogLevel level, const char* module, std::string text) {
    // A null or empty module becomes "game".
    LogLine line{level, module && *module ? module : "game", std::move(text)};
    if (currentSink()) {
        currentSink()(line);
    } else {
        std::fprintf(stderr, "%s\n", line.formatted().c_str());
    }
}
} // namespace

std::string LogLine::formatted() const {
    return std::string(logLevelName(level)) + " " + module + ": " + text;
}

void log(LogLevel level, const char* module, const char* fmt, ...) {
    // Checked before formatting, so dropped lines cost little. A line at the minimum passes: with
    // Warning set, Info goes and Warning stays.
    if (level < minimumLevel().load()) return;
    va_list args;
    va_start(args, fmt);
    std::string text = formatText(fmt, args);
    va_end(args);
    emit(level, module, std::move(text));
}

void setLogLevel(LogLevel minimum) {
    minimumLevel().store(minimum);
}

LogLevel getLogLevel() {
    return minimumLevel().load();
}

const char* logLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "info";
}

// The match is exact and case-sensitive, so "Warning" is refused.
bool parseLogLevel(const std::string& name, LogLevel* level) {
    for (LogLevel candidate : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error}) {
        if (name == logLevelName(candidate)) {
            *level = candidate;
            return true;
        }
    }
    return false;
}

// Pass the returned sink back in to restore it.
LogSink setLogSink(LogSink sink) {
    LogSink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

} // namespace engine
