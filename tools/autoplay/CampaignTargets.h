// The targets the campaign model states per level (docs/campaign.md), if it states them: a
// markdown table with a "level" column and a column whose heading holds "target" and "stars"
// or "target" and "hearts". Levels the page says nothing about have no target.
#pragma once

#include <map>
#include <string>

namespace autoplay {

struct LevelTarget {
    int stars = -1;  // -1: not stated
    int hearts = -1; // -1: not stated
};

std::map<int, LevelTarget> readCampaignTargets(const std::string& markdownPath);

} // namespace autoplay
