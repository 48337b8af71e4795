// The launch pictures and the loading animation shown over them while the game starts.
#pragma once

#include <string>

namespace artgen {

// "Default@2x.png", "Default-568h@2x.png" and "UI/menu/loading-for-app__000.png" with its
// frames and script, under root.
bool drawSplashPictures(const std::string& root);

} // namespace artgen
