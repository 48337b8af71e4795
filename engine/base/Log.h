// printf-style logging to stderr, with a level, a module tag and a sink tests can swap in to
// capture lines. Every line written out has one form, "<level> <module>: <text>", for example
// "warning save: variable.xml: _coins is -5, below zero: read as 0".
#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// One finished line. A sink that takes a string gets the text alone, as the code wrote it.
struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string module;
    // Without its trailing newline.
    std::string text;

    operator const std::string&() const { return text; }
    // "<level> <module>: <text>": what stderr and the log file show.
    std::string formatted() const;
};

using LogSink = std::function<void(const LogLine& line)>;

// `module` names the part of the program the line is about ("save", "map", "audio", …); every
// line has both, so a reader can filter the log by either.
void log(LogLevel level, const char* module, const char* format, ...) __attribute__((format(printf, 3, 4)));

// Lines below `minimum` are dropped (Info unless set).
void setLogLevel(LogLevel minimum);
LogLevel getLogLevel();
// "debug", "info", "warning" or "error"; false for any other name, leaving *level as it was.
bool parseLogLevel(const std::string& name, LogLevel* level);
const char* logLevelName(LogLevel level);

// Replaces the sink; an empty function restores stderr. Returns the previous sink.
LogSink setLogSink(LogSink sink);

} // namespace engine
