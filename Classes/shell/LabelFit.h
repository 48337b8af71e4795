// Text from data or a growing number must stay inside the box its picture draws for it: a
// label is drawn at its scale, or smaller when that would run over the box.
#pragma once

namespace engine {
class LabelBMFont;
}

// Scales `label` to `scale`, or lower so that it is at most `width` wide and, when `height`
// is above 0, at most `height` tall. Never above `scale`.
void fitLabel(engine::LabelBMFont* label, float scale, float width, float height = 0);
