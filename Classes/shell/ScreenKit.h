// The few building blocks the early screens share: a plain background, a backdrop, a picture,
// a title and a button of the interface kit, laid out in design points.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Selectors.h"

#include <string>

class UserInterfaceLayer;
class iMenuItem;
namespace engine {
class Sprite;
}

namespace ScreenKit {

// A colour layer covering the design area, behind everything.
void addBackground(UserInterfaceLayer* layer, engine::Color4B colour);
void addTitle(UserInterfaceLayer* layer, const std::string& text, engine::Point at);
// Tags the backdrop, to be found among the layer's children.
constexpr int kBackdropTag = 0xbacd;
// A full-screen backdrop from its lower-left corner on the layer's origin: `name` (3:2),
// `wideName` (16:9) or `extraWideName` (9:4), whichever is nearest the window's shape, cut to
// it, never stretched.
void addBackdrop(UserInterfaceLayer* layer, const std::string& name, const std::string& wideName,
                 const std::string& extraWideName);
// A picture of the interface kit centred on `at`; returned for children to be added.
engine::Sprite* addPicture(UserInterfaceLayer* layer, const std::string& name, engine::Point at, int z);
// A button of the interface kit (the stem's three pictures), in menu 0, tagged `tag`.
iMenuItem* addPictureButton(UserInterfaceLayer* layer, const std::string& stem, int tag, engine::Point at,
                            engine::SEL_MenuHandler handler);
} // namespace ScreenKit
