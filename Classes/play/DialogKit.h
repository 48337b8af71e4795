// What the level's dialogs share: the dim overlay over the whole window and a centred panel.
#pragma once

#include "engine/base/Geometry.h"

#include <string>

namespace engine {
class Node;
class Sprite;
} // namespace engine

namespace DialogKit {
// A black colour layer of opacity 96 covering the window, centred at `centre`, z-order 0.
void addDimOverlay(engine::Node* dialog, engine::Point centre);
// The panel picture centred at `centre`, z-order 0.
engine::Sprite* addPanel(engine::Node* dialog, const std::string& picture, engine::Point centre);
} // namespace DialogKit
