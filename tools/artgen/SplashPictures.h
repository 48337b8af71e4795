// The launch pictures and the loading animation shown over them while the game starts.
#pragma once

#include "Canvas.h"

#include <functional>
#include <string>

namespace artgen {

// "Default@2x.png", "Default-568h@2x.png" and "UI/menu/loading-for-app__000.png" with its
// frames and script, under root.
bool drawSplashPictures(const std::string& root);
// Where the dusk scene puts its moon and its wall (cairo's top-left coordinates), so each
// screen leaves room for what it shows over it.
struct DuskLayout {
    double moonY = 320; // the moon's centre; moonX < 0 centres it
    double moonX = -1;
    double wallTop = 500;    // the battlements' foot, or the walkway when there are none
    bool battlements = true; // false: a flat walkway that a zombie can walk along
    bool horde = true;       // the zombies climbing over the battlements
};
// The first world's dusk sky over the whole canvas: its gradient and a fixed pattern of `stars`
// in the upper half, leaving out any star keepClear(x, y) names.
void duskSky(Canvas& c, int stars, const std::function<bool(double x, double y)>& keepClear = {});
// The rampart's stone wall from `top` to the canvas's foot: battlements along its top, or a flat
// walkway with cap stones; `mortar` is how dark the joints between its blocks are.
void rampartWall(Canvas& c, double top, bool battlements, double mortar);
// The dusk scene over the rampart in landscape, width × 640, with the title at the top: the
// launch pictures and the loading screens share it so the game opens on one look.
bool duskRampart(Canvas& c, int width, const DuskLayout& layout = {});

} // namespace artgen
