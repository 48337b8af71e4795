// What a player's finger and eyes need of a screen, measured on the stage: every control a
// finger can press takes touches over at least 7 mm, and no text is under 1.9 mm, on the two
// phones docs/layout.md names.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

#include <string>
#include <utility>
#include <vector>

namespace testing_support {

struct Phone {
    engine::Size window;
    float inches;
    // Millimetres per design point: the phone's points per design point over its density.
    float mmPerPoint() const;
};
// 6.5 inches at 2400 × 1080 and 5 inches at 1280 × 720.
extern const Phone kPhones[2];
constexpr float kFingerMm = 7.0f, kTextMm = 1.9f;

// The phone with this window, or null.
const Phone* phoneFor(engine::Size window);

struct ScreenParts {
    std::vector<std::pair<const engine::Node*, engine::Rect>> targets; // where each is hit, on screen
    std::vector<std::pair<std::string, float>> texts;                  // each text's em, on screen
};
// Every shown, enabled menu item and item button under `root`, and every shown text.
ScreenParts collectScreenParts(const engine::Node* root);

// Fails the running test for each target under a finger or text under the smallest size on
// this phone; `atLeast` targets must be there.
void expectFingersAndReadableText(const engine::Node* root, const Phone& phone, size_t atLeast);
// No two targets under `root` share a touch.
void expectTargetsApart(const engine::Node* root);

} // namespace testing_support
