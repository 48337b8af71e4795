// "+N" in gold where a zombie fell, rising and fading on the play clock: it stands still
// while play does and runs twice as fast at the double speed, as the coin it goes with.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class LabelBMFont;
class Node;
} // namespace engine

// `point` in `playNode`'s space (the battlefield's: the effect layer lies exactly over it).
// Null, and nothing shown, for a reward of 0 or less.
engine::LabelBMFont* createCoinPopup(engine::Node* playNode, engine::Point point, int amount);
