/*
 * Reads the page line by line, using three column indexes as its state: while the level column is
 * unset a row is tried as a heading, afterwards as data. A file that cannot be opened gives an
 * empty map.
 */
#include "CampaignTargets.h"

#include "MarkdownTable.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace autoplay {
namespace {

bool has(const std::string& text, const char* word) {
    return text.find(word) != std::string::npos;
}

} // namespace

std::map<int, LevelTarget> readCampaignTargets(const std::string& markdownPath) {
    std::map<int, LevelTarget> targets;
    std::ifstream in(markdownPath);
    std::string line;
    int levelColumn = -1, starsColumn = -1, heartsColumn = -1;
    while (std::getline(in, line)) {
        if (line.find('|') == std::string::npos) {
            levelColumn = starsColumn = heartsColumn = -1; // the table ended
            continue;
        }
        const std::vector<std::string> cells = markdownCells(line);
        if (levelColumn < 0) {
            for (size_t i = 0; i < cells.size(); ++i) {
                const int at = static_cast<int>(i);
                if (cells[i] == "level") levelColumn = at;
                if (has(cells[i], "target") && has(cells[i], "star")) starsColumn = at;
                if (has(cells[i], "target") && has(cells[i], "heart")) heartsColumn = at;
            }
            // Without a target column this is some other table, so the next row is tried as a
            // heading again.
            if (starsColumn < 0 && heartsColumn < 0) levelColumn = -1;
            continue;
        }
        // Reads leading digits only: "3 stars" gives 3, while "-" or a missing cell gives -1, the
        // same mark LevelTarget uses for not stated.
        const auto number = [&](int column) {
            if (column < 0 || column >= static_cast<int>(cells.size())) return -1;
            const std::string& text = cells[static_cast<size_t>(column)];
            return !text.empty() && std::isdigit(static_cast<unsigned char>(text[0]))
                       ? std::atoi(text.c_str())
                       : -1;
        };
        const int level = number(levelColumn);
        if (level <= 0) continue; // the rule under the heading, or a row without a level
        LevelTarget& target = targets[level];
        // A level listed twice keeps the higher target, and -1 never overwrites a stated one.
        target.stars = std::max(target.stars, number(starsColumn));
        target.hearts = std::max(target.hearts, number(heartsColumn));
    }
    return targets;
}

} // namespace autoplay
