/*
 * Runs the HUD writers in turn and stops at the first that fails.
 */
#include "InterfacePictures.h"

#include "HudKit.h"

namespace artgen {

bool drawInterfacePictures(const std::string& root) {
    using namespace hud;
    return writeHud(root) && writeRing(root) && writeItems(root) && writeMarks(root) && writeWaveTimes(root);
}

} // namespace artgen
