// What the game's dialogs share: a dim overlay over the whole window and a centred panel.
#pragma once

#include "engine/base/Geometry.h"

#include <string>

namespace engine {
class Node;
class Sprite;
} // namespace engine

namespace DialogKit {
// A black colour layer covering the window, centred at `centre`, z-order 0. The level's
// dialogs dim at 96; a full-screen help page darkens more so its pictures stand out.
engine::Node* addDimOverlay(engine::Node* dialog, engine::Point centre, unsigned char opacity = 96);
// The panel picture centred at `centre`, z-order 0.
engine::Sprite* addPanel(engine::Node* dialog, const std::string& picture, engine::Point centre);
} // namespace DialogKit
