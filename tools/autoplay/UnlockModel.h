// What the campaign model says a player owns when reaching a level: the tower levels the
// "opens" column of docs/campaign.md has opened by then (a new player owns level 1 of every
// kind) and the new player's stock of items. Without that column on the page, every tower level
// counts as owned.
#pragma once

#include <string>

namespace autoplay {

struct UnlockModel {
    bool stated = false; // the page has an "opens" column
    // The campaign level that opens each [kind][tower level − 1]: 0 owned from the start, -1 never.
    int opensAt[4][4] = {{0, -1, -1, -1}, {0, -1, -1, -1}, {0, -1, -1, -1}, {0, -1, -1, -1}};
    // Heal, napalm, firework, constructor, engineer: what a new player has.
    int itemStock[5] = {2, 2, 1, 1, 1};

    bool owns(int campaignLevel, int kind, int towerLevel) const;
};

UnlockModel readUnlockModel(const std::string& campaignMarkdownPath);

} // namespace autoplay
