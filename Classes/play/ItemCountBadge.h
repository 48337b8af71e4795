// The count of an item on its button, on a small dark badge inside the button's lower-right
// corner, and the plus sign of an empty stock inside its upper-right corner: neither reaches
// past the button, so a row of buttons never has a number touching the next one.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class LabelBMFont;
class Node;
class Sprite;
} // namespace engine

// `holder` carries the badge; `centre` and `size` are the button's centre and size in the
// holder's space. Returns the count label, which the caller keeps up to date.
engine::LabelBMFont* addItemCountBadge(engine::Node* holder, engine::Point centre, engine::Size size,
                                       int count);
// Shows `count` on a badge's label, narrowed to the badge for three digits and more.
void showItemCount(engine::LabelBMFont* label, int count);
// The plus sign of an empty stock, at the button's upper-right corner.
engine::Sprite* addItemPlusIcon(engine::Node* holder, engine::Point centre, engine::Size size);
