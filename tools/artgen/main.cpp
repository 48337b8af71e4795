// artgen: draws the game's pictures with cairo into a resources folder.
//   artgen OUTDIR                 draws every picture
//   artgen --sheets ROOT DIR      writes one contact sheet per picture folder of ROOT into DIR,
//                                 and mock-ups of whole screens put together from them
//   artgen --map-preview ROOT MAP OUT.png   draws a map description with ROOT's tile pictures
//   artgen --icons DIR            draws the application icon at every menu size into DIR
//   artgen --scenery-index ROOT DIR PAGE.md   numbered sheets of the scenery sets into DIR and
//                                 their table into the modding page
#include "AppIcon.h"
#include "ArtKit.h"
#include "ContactSheet.h"
#include "DemoPictures.h"
#include "EffectPictures.h"
#include "EnemyPictures.h"
#include "FeedbackPictures.h"
#include "GroundTiles.h"
#include "InterfacePictures.h"
#include "MapPreview.h"
#include "MenuButtons.h"
#include "MenuPages.h"
#include "MenuPanels.h"
#include "PictureBook.h"
#include "SceneryIndex.h"
#include "ScreenMockups.h"
#include "SplashPictures.h"
#include "TowerPictures.h"
#include "WorldPictures.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The kit at a glance, for review beside the sheets: each world's button in its three states.
bool kitSample(const std::string& dir) {
    return artgen::writePicture(dir, "kit.png", 3 * 220, 4 * 90, [](artgen::Canvas& c) {
        const artgen::ButtonState states[3] = {artgen::ButtonState::Normal, artgen::ButtonState::Pressed,
                                               artgen::ButtonState::Disabled};
        for (int world = 0; world < 4; ++world)
            for (int s = 0; s < 3; ++s)
                artgen::button(c, 10 + s * 220, 10 + world * 90, 200, 72, artgen::worldPalette(world),
                               states[s], "PLAY");
    });
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--sheets") {
        if (!artgen::writeContactSheets(argv[2], argv[3]) || !kitSample(argv[3]) ||
            !artgen::writeScreenMockups(argv[2], argv[3]))
            return 1;
        std::printf("artgen: contact sheets written to %s\n", argv[3]);
        return 0;
    }
    if (argc == 3 && std::string(argv[1]) == "--icons") return artgen::drawAppIcons(argv[2]) ? 0 : 1;
    if (argc == 5 && std::string(argv[1]) == "--scenery-index")
        return artgen::writeSceneryIndex(argv[2], argv[3], argv[4]) ? 0 : 1;
    if (argc == 5 && std::string(argv[1]) == "--map-preview")
        return artgen::writeMapPreview(argv[2], argv[3], argv[4], 2) ? 0 : 1;
    // The double-resolution set: every picture with twice the pixels, for screens that show
    // the design at more than 1.5 times.
    if (argc == 4 && std::string(argv[1]) == "--scale") {
        artgen::Canvas::setPixelScale(std::atoi(argv[2]));
        argv[1] = argv[3];
        argc = 2;
    }
    if (argc != 2) {
        std::fprintf(
            stderr,
            "usage: artgen OUTDIR | artgen --sheets ROOT DIR | artgen --map-preview ROOT MAP OUT.png | "
            "artgen --icons DIR | artgen --scenery-index ROOT DIR PAGE.md\n");
        return 64;
    }
    std::string out = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(out + "/demo", ec);
    // The engine's demo is drawn once: no phone shows it.
    const bool demo = artgen::Canvas::pixelScale() == 1;
    if ((demo && !artgen::drawDemoPictures(out + "/demo")) || !artgen::drawSplashPictures(out) ||
        !artgen::drawEnemyPictures(out) || !artgen::drawTowerPictures(out) || !artgen::drawGroundTiles(out) ||
        !artgen::drawWorldPictures(out) || !artgen::drawEffectPictures(out) ||
        !artgen::drawInterfacePictures(out) || !artgen::drawMenuPanels(out) ||
        !artgen::drawMenuButtons(out) || !artgen::drawFeedbackPictures(out) ||
        // last: the menu pages are composed from the pictures above
        !artgen::drawMenuPages(out))
        return 1;
    std::printf("artgen: pictures written to %s\n", out.c_str());
    return 0;
}
