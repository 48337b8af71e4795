/*
 * Writes the tower pictures by taking each kind through levels 1 to 4, with its idle animation,
 * aura and shooter, then the bullets, plots and flame once. The first writer to return false ends
 * the run, leaving the later pictures unwritten.
 */
#include "TowerPictures.h"

#include "PictureBook.h"
#include "TowerKit.h"

namespace artgen {

bool drawTowerPictures(const std::string& root) {
    for (const KindLook& k : kKinds)
        for (int level = 1; level <= 4; ++level) {
            AnimationSpec idle;
            idle.prefix = "towers/" + levelName(k, level) + "idle";
            idle.width = kTowerW;
            idle.height = kTowerH;
            idle.frames = kIdleFrames;
            idle.delayMs = kIdleDelayMs;
            if (!writeAnimation(root, idle,
                                [&](Canvas& c, int frame, int) { drawTowerLevel(c, k, level, frame); }) ||
                !writeAura(root, k, level) || !writeShooter(root, k, level))
                return false;
        }
    return writeBullets(root) && writePlots(root) && writeBurn(root);
}

} // namespace artgen
