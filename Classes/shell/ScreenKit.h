// The few building blocks the early screens share: a plain background, a title and a
// captioned button, laid out in design points.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Selectors.h"

#include <string>

class UserInterfaceLayer;

namespace ScreenKit {

// A colour layer covering the design area, behind everything.
void addBackground(UserInterfaceLayer* layer, engine::Color4B colour);
void addTitle(UserInterfaceLayer* layer, const std::string& text, engine::Point at);
// A button from the demo button pictures with a caption; menu 0 of the layer, tagged `tag`.
void addButton(UserInterfaceLayer* layer, const std::string& caption, int tag, engine::Point at,
               engine::SEL_MenuHandler handler);

} // namespace ScreenKit
