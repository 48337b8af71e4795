// The cells of one markdown table row, trimmed and in lower case ("| a | B |" gives a, b).
#pragma once

#include <cctype>
#include <string>
#include <vector>

namespace autoplay {

inline std::vector<std::string> markdownCells(const std::string& line) {
    std::vector<std::string> cells;
    const size_t bar = line.find('|');
    if (bar == std::string::npos) return cells;
    std::string cell;
    for (size_t i = bar + 1; i < line.size(); ++i) {
        if (line[i] != '|') {
            cell += static_cast<char>(std::tolower(static_cast<unsigned char>(line[i])));
            continue;
        }
        const size_t first = cell.find_first_not_of(' '), last = cell.find_last_not_of(' ');
        cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
        cell.clear();
    }
    return cells;
}

} // namespace autoplay
