/*
 * Takes the smallest of the wanted scale and the box-to-text ratios.
 */
#include "shell/LabelFit.h"

#include "engine/ui/LabelBMFont.h"

#include <algorithm>

void fitLabel(engine::LabelBMFont* label, float scale, float width, float height) {
    if (!label) return;
    const engine::Size natural = label->getContentSize();
    float fitted = scale;
    // Text 200 wide in a box of 150 gives 0.75; empty text skips the division.
    if (natural.width > 0) fitted = std::min(fitted, width / natural.width);
    if (height > 0 && natural.height > 0) fitted = std::min(fitted, height / natural.height);
    label->setScale(fitted);
}
