/*
 * Walks a node tree and gathers the boxes where controls take touches and the heights of the shown
 * texts, both in world points. The checks each gather afresh, so they judge the screen as it
 * stands at the call. Sizes are turned into millimetres through the phone's scale, while the
 * overlap check compares the boxes directly. Failures are non-fatal, so one run reports every
 * offender.
 */
#include "game/support/ScreenChecks.h"

#include "engine/ui/LabelBMFont.h"
#include "engine/ui/MenuItem.h"
#include "iFunction.h"
#include "shell/ButtonItemLayer.h"
#include "shell/TouchTargets.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace testing_support {

const Phone kPhones[2] = {{{2400, 1080}, 6.5f}, {{1280, 720}, 5.0f}};

float Phone::mmPerPoint() const {
    const float dpi = std::hypot(window.width, window.height) / inches;
    // Width sets the scale below 3:2 and height from there on; at 960 x 640 both give 1. For 2400
    // x 1080 at 6.5 inches: about 405 dots per inch and r = 1080 / 640 = 1.6875, so a point is
    // about 0.106 mm and 7 mm takes about 66 points.
    const float r = window.width / window.height < 1.5f ? window.width / 960 : window.height / 640;
    return r / dpi * 25.4f;
}

const Phone* phoneFor(engine::Size window) {
    for (const Phone& phone : kPhones)
        if (phone.window == window) return &phone;
    return nullptr;
}

namespace {

engine::Rect worldRect(const engine::Node* space, const engine::Rect& local) {
    // Two opposite corners are converted and then sorted, so a mirrored node still gives a box
    // with positive sides.
    const engine::Point a = space->convertToWorldSpace(local.origin);
    const engine::Point b = space->convertToWorldSpace(engine::Point(local.getMaxX(), local.getMaxY()));
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Inside a target (a toggle's looks are items of their own) only texts count.
void collect(const engine::Node* node, ScreenParts& out, bool inTarget = false) {
    for (const engine::Node* child : node->getChildren()) {
        // Skips the whole subtree, since a shown child of a hidden node is not on screen either.
        if (!child->isVisible()) continue;
        const auto* item = dynamic_cast<const engine::MenuItem*>(child);
        if (item && !inTarget && item->isEnabled())
            out.targets.push_back({item, worldRect(item->getParent(), item->rect())});
        if (const auto* button = dynamic_cast<const ButtonItemLayer*>(child); button && button->isEnable()) {
            // Its own hit test: a finger-sized square about the picture's centre at least.
            const engine::Rect box = button->boundingBox();
            const engine::Size finger = fingerSize();
            // Each side grows on its own: a 40 x 100 box with an 88 x 88 finger would become 88 x
            // 100 about the same centre.
            const float w = std::max(box.size.width, finger.width),
                        h = std::max(box.size.height, finger.height);
            out.targets.push_back({button, worldRect(button->getParent(),
                                                     {box.getMidX() - w / 2, box.getMidY() - h / 2, w, h})});
        }
        if (const auto* label = dynamic_cast<const engine::LabelBMFont*>(child);
            label && !label->getString().empty() && label->getConfiguration()) {
            // The font's pages are drawn at the content scale: one of its pixels is r points.
            const float em = static_cast<float>(label->getConfiguration()->getFontSize()) * getRetinaRatio();
            // Measured in the label's own space so that its scale counts; the width of 1 is a
            // filler, as only the height is kept.
            out.texts.push_back({label->getString(), worldRect(label, {0, 0, 1, em}).size.height});
        }
        // A disabled item also passes true down: menu items inside it are not listed, but its
        // texts still are.
        collect(child, out, inTarget || item);
    }
}

} // namespace

ScreenParts collectScreenParts(const engine::Node* root) {
    ScreenParts parts;
    // A null root gives empty lists, which fail the finger check only when atLeast is above 0.
    if (root) collect(root, parts);
    return parts;
}

void expectFingersAndReadableText(const engine::Node* root, const Phone& phone, size_t atLeast) {
    const ScreenParts parts = collectScreenParts(root);
    // The boxes are in world points, so the design-point scale is divided by the retina ratio; the
    // stage must already be laid out for this phone's window.
    const float mm = phone.mmPerPoint() / getRetinaRatio();
    EXPECT_GE(parts.targets.size(), atLeast);
    for (const auto& [node, box] : parts.targets) {
        EXPECT_GE(std::min(box.size.width, box.size.height) * mm, kFingerMm)
            << "a target (tag " << node->getTag() << ") of " << box.size.width << " x " << box.size.height
            << " points at (" << box.getMinX() << ", " << box.getMinY() << ")";
    }
    for (const auto& [text, em] : parts.texts)
        EXPECT_GE(em * mm, kTextMm) << "\"" << text << "\" is " << em * mm << " mm";
}

void expectTargetsApart(const engine::Node* root) {
    const ScreenParts parts = collectScreenParts(root);
    for (size_t i = 0; i < parts.targets.size(); ++i)
        for (size_t j = i + 1; j < parts.targets.size(); ++j) {
            const engine::Rect& a = parts.targets[i].second;
            const engine::Rect& b = parts.targets[j].second;
            // A gap on one axis is enough, and edges that only meet count as apart: boxes from 0
            // to 40 and from 40 to 80 pass.
            const bool apart = a.getMaxX() <= b.getMinX() || b.getMaxX() <= a.getMinX() ||
                               a.getMaxY() <= b.getMinY() || b.getMaxY() <= a.getMinY();
            EXPECT_TRUE(apart) << "targets tagged " << parts.targets[i].first->getTag() << " and "
                               << parts.targets[j].first->getTag() << " share a touch";
        }
}

} // namespace testing_support
