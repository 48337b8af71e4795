// Whether a level can be played at all. A level whose data is broken must never start: with
// no zombie that can walk it would be won at once, paid and starred. The level runner, the bot,
// the level selection and the game layer all ask this one check.
#pragma once

#include <string>

struct SLevelData;

// "" when the level can be played, else one line saying why not: no such level, no map or one
// that can not be read, a start point off the map or on no road to a gate, waves that name a
// kind the enemy catalogue does not know (or one without hit points) or hold no zombie at all,
// hearts of 0 or fewer, a budget below zero.
std::string levelRefusal(const SLevelData* level);
