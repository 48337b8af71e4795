// What the menu panels share: the screens' upward y turned into cairo's, and drawing one panel
// picture while remembering whether its text could be drawn.
#pragma once

#include "Canvas.h"
#include "PictureBook.h"

#include <functional>
#include <string>

namespace artgen {

// The screens place things from the lower-left corner, y up; cairo counts from the top. Every
// picture below takes its positions as the screens give them and turns them here.
struct Flip {
    double h;
    double y(double gameY) const { return h - gameY; }
    // the cairo top of a band spanning gameY0 … gameY1
    double top(double gameY1) const { return h - gameY1; }
};

// Draws one picture, remembering whether any text failed (a missing display face).
inline bool panelPicture(const std::string& root, const std::string& name, int w, int h,
                         const std::function<bool(Canvas&, const Flip&)>& draw) {
    bool ok = true;
    const bool written = writePicture(root, name, w, h, [&](Canvas& c) { ok = draw(c, Flip{double(h)}); });
    return ok && written;
}

// The main menu's backdrops (MainMenuScene.cpp), the dialogs' grounds (DialogPanels.cpp) and the
// shop's boards, bars and gem packages (ShopPanels.cpp).
bool writeMainMenuScenes(const std::string& root);
bool writeDialogPanels(const std::string& root);
bool writeShopPanels(const std::string& root);

} // namespace artgen
