// The zombies: for every kind its walks (sideways facing left, up, down), its death and the
// head badge of the wave preview, plus the life bar and the blood splashes every kind shares.
#pragma once

#include "Canvas.h"

#include <string>

namespace artgen {

bool drawEnemyPictures(const std::string& root);

enum class EnemyView { Side, Front }; // walking left, walking down the screen
// One walk frame (phase 0 … 1) of the kind named like its pictures ("zombie", "brute", …), drawn
// at `scale` with the bottom centre of its walk picture at (x, y). Drawn from the shapes rather
// than a scaled picture, so portraits stay crisp. False for an unknown kind.
bool drawEnemyPose(Canvas& c, const std::string& kind, EnemyView view, double phase, double x, double y,
                   double scale);

} // namespace artgen
