// One enemy kind of the enemy catalogue.
#pragma once

#include <string>

struct SEnemyInfo {
    std::string name;   // also the stem of its picture files
    float speed = 0.0f; // layer units per second, retina-scaled at load
    int hp = 0;
    int atk = 0;         // hearts lost when it reaches an end point
    int reword = 0;      // coins for a kill
    float radius = 0.0f; // half the side of its head square, retina-scaled at load
    float ax = 0.0f;
    float ay = 0.0f;
    std::string deadSfx; // empty for none
};
