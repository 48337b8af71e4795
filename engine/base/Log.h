// printf-style logging to stderr, with a sink tests can swap in to capture lines.
#pragma once

#include <functional>
#include <string>

namespace engine {

// One finished line, without its trailing newline.
using LogSink = std::function<void(const std::string& line)>;

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Replaces the sink; an empty function restores stderr. Returns the previous sink.
LogSink setLogSink(LogSink sink);

} // namespace engine
