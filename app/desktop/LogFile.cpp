/*
 * Sends log lines to stderr and to an appended file, keeping the sink it replaced. The destructor
 * restores that sink before closing the file, because the installed one holds the raw FILE
 * pointer.
 */
#include "LogFile.h"

namespace desktop {

bool LogFile::open(const std::string& path) {
    if (path.empty()) return true;
    m_file = std::fopen(path.c_str(), "a");
    if (!m_file) {
        std::fprintf(stderr, "brindlecast: cannot open the log file %s\n", path.c_str());
        return false;
    }
    FILE* file = m_file;
    m_previous = engine::setLogSink([file](const engine::LogLine& line) {
        const std::string text = line.formatted();
        std::fprintf(stderr, "%s\n", text.c_str());
        std::fprintf(file, "%s\n", text.c_str());
        std::fflush(file);
    });
    return true;
}

LogFile::~LogFile() {
    if (!m_file) return;
    engine::setLogSink(m_previous);
    std::fclose(m_file);
}

} // namespace desktop
