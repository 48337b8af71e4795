// --log FILE: every log line goes to stderr and to the file, for bug reports, for as long as
// the object lives.
#pragma once

#include "engine/base/Log.h"

#include <cstdio>
#include <string>

namespace desktop {

class LogFile {
public:
    LogFile() = default;
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile();

    // Appends to `path` from now on ("" does nothing). False, said on stderr, when the file
    // can not be opened.
    bool open(const std::string& path);

private:
    FILE* m_file = nullptr;
    engine::LogSink m_previous;
};

} // namespace desktop
