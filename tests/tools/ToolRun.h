// Runs a content tool as the build does, capturing what it prints.
#pragma once

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace tools_testing {

struct ToolResult {
    int exitCode = -1;
    std::string output; // stdout and stderr together
};

inline ToolResult runTool(const std::string& commandLine) {
    ToolResult r;
    FILE* p = popen((commandLine + " 2>&1").c_str(), "r");
    if (!p) return r;
    char buffer[512];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) r.output.append(buffer, n);
    int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

inline std::string shellQuoted(const std::string& s) {
    return "'" + s + "'";
}

} // namespace tools_testing
