// The launch pictures and the loading animation shown over them while the game starts.
#pragma once

#include "Canvas.h"

#include <string>

namespace artgen {

// "Default@2x.png", "Default-568h@2x.png" and "UI/menu/loading-for-app__000.png" with its
// frames and script, under root.
bool drawSplashPictures(const std::string& root);
// The dusk scene over the rampart in landscape, width × 640, with the title at the top: the
// launch pictures and the loading screens share it so the game opens on one look.
bool duskRampart(Canvas& c, int width);

} // namespace artgen
