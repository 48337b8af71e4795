/*
 * Reads the campaign page's tables line by line into a grid of opening levels, which owns then
 * compares with the level a player has reached. Column positions come from a heading row and hold
 * until a line without a bar ends the table. A page that cannot be opened yields no rows, so
 * stated stays false and every tower level in range counts as owned.
 */
#include "UnlockModel.h"

#include "MarkdownTable.h"

#include <cstdlib>
#include <fstream>
#include <regex>

namespace autoplay {

bool UnlockModel::owns(int campaignLevel, int kind, int towerLevel) const {
    if (kind < 0 || kind > 3 || towerLevel < 1 || towerLevel > 4) return false;
    if (!stated) return true;
    const int at = opensAt[kind][towerLevel - 1];
    return at >= 0 && at <= campaignLevel;
}

UnlockModel readUnlockModel(const std::string& campaignMarkdownPath) {
    UnlockModel model;
    std::ifstream in(campaignMarkdownPath);
    const std::regex opened("(arrow|slow|bomb|machine) ([1-4])");
    const char* const kinds[4] = {"arrow", "slow", "bomb", "machine"};
    std::string line;
    int levelColumn = -1, opensColumn = -1;
    while (std::getline(in, line)) {
        const std::vector<std::string> cells = markdownCells(line);
        if (cells.empty()) {
            levelColumn = opensColumn = -1;
            continue;
        }
        if (levelColumn < 0) {
            for (size_t i = 0; i < cells.size(); ++i) {
                if (cells[i] == "level") levelColumn = static_cast<int>(i);
                if (cells[i] == "opens") opensColumn = static_cast<int>(i);
            }
            if (opensColumn < 0) levelColumn = -1;
            continue;
        }
        if (opensColumn >= static_cast<int>(cells.size())) continue;
        const int level = std::atoi(cells[static_cast<size_t>(levelColumn)].c_str());
        // atoi gives 0 for text, which drops the dashed separator row under the headings.
        if (level <= 0) continue;
        model.stated = true;
        const std::string& text = cells[static_cast<size_t>(opensColumn)];
        for (std::sregex_iterator it(text.begin(), text.end(), opened), end; it != end; ++it)
            for (int k = 0; k < 4; ++k)
                if ((*it)[1] == kinds[k]) {
                    int& at = model.opensAt[k][std::stoi((*it)[2]) - 1];
                    // The lowest level wins when a tower level is named twice: "slow 2" in the
                    // rows of levels 9 and 7 leaves opensAt[1][1] at 7.
                    if (at < 0 || level < at) at = level;
                }
    }
    // Level 1 of every kind stays owned from the start, whatever level first allows it.
    for (auto& kind : model.opensAt) kind[0] = 0;
    return model;
}

} // namespace autoplay
