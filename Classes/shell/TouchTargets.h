// The size a finger needs. 7 mm is the smallest target people hit reliably; on the phones the
// game is laid out for that is 66 design points (6.5 inches, 2400 × 1080) and 72 (5 inches,
// 1280 × 720), so every control takes touches over at least 72 × 72 design points however
// small its picture. docs/layout.md has the arithmetic and the table of controls.
#pragma once

#include "engine/base/Geometry.h"

constexpr float kFingerPoints = 72.0f;

// A finger in the units of a parent drawn at `parentScale` (the tower ring, which stands on
// the battlefield and shares its scale, needs more of its own units than the HUD does).
engine::Size fingerSize(float parentScale = 1);
