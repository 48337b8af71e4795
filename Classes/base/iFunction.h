// Free helpers every screen uses: placing design-area art on other windows, angles, text and
// resource paths. Pictures come from the resource package, so their helpers are declared above
// it, in media/iFunctionSprites.h.
#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Sprite.h"

#include <string>

// --- screen tests and ratios -----------------------------------------------------------
// All art is laid out for a 960 × 640 design area. Every function reads the director's
// window size and content scale on each call and keeps no state.

// 1 ÷ the director's content scale factor: how many window points one design point covers.
float getRetinaRatio();
// Content scale factor exactly 2.
bool isRetinaDisplay();
// Window exactly 1024 × 768 or 2048 × 1536.
bool isIPad();
// The window is wider than 3:2 (compared as trunc(1000 · h / w) against 666).
bool isIphone5();
// A design-area position in window points.
engine::Point getUniversalPoint(float x, float y);
// On a wide window: the extra width right of the design area; else 0.
int getRightOffsetX();
// On an iPad-sized window: half of the band below the design area; else 0.
int getOffsetY();
// The window width.
float getRightX();
// The top edge of the design area on this window.
float getTopY();
// On an iPad-sized window: the height of the band below the design area; else 0.
float getBottomY();

// --- angles ----------------------------------------------------------------------------
// Degrees in [-180, 180] to [0, 360); anything outside [-180, 180] comes back unchanged.
float changingAngleAccordingToCoordinateSystem(float degrees);
// The sprite rotation (degrees, clockwise) that points art drawn facing up along a direction
// given as a mathematical angle in radians.
float getRotationAngle(float radians);

// --- text ------------------------------------------------------------------------------
// A copy of `text` with spaces turned into line feeds so that lines hold about `width` bytes:
// each line breaks at its last space within `width` bytes, or at the first space after that
// when a word is longer.
std::string wordWrap(std::string text, unsigned int width);

// --- files -----------------------------------------------------------------------------
// The file can be opened for reading.
bool fileExists(const char* path);
// The engine's full path of a packaged resource name.
std::string getResourceFilePath(std::string name);
// The writable directory followed directly by `name`.
std::string getDocumentFilePath(std::string name);
// First start: copies the packaged "variableMaster.xml" and "achievementsMaster.xml" to the
// writable directory as "variable.xml" and "achievements.xml", each only when no file of its
// name exists (a document, a directory or a link is never written over).
void prepareResource();
