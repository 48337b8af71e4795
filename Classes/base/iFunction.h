// Free helpers every screen uses: placing design-area art on other windows, angles, text,
// pictures and resource paths.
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

// --- pictures and animations -----------------------------------------------------------
// Tag of the action createAnimationAction builds, so callers can stop or find it.
constexpr int ANIMATION_ACTION_TAG = 999;

// With fromDocuments: a sprite from the file of that name in the writable directory.
// Otherwise the packaged picture (sprite-package frame when packaged, else the picture file).
// Never null; a missing picture gives a sprite without texture and a log line.
engine::Sprite* getSpriteSingle(const char* name, bool fromDocuments);
// The frame animation of the script beside the picture `name` ("x__000.png" → "x__000.xml"),
// or nullptr when there is none. delay: milliseconds per frame, -1 = the script's. The action
// is autoreleased; it repeats forever when the script's loop is -1 and plays once otherwise.
engine::Action* createAnimationAction(const char* name, int delay);
// getSpriteSingle, running createAnimationAction at once when the picture has a script. The
// sprite is autoreleased and has no parent. The one way the game makes pictures.
engine::Sprite* createAnimationSprite(const char* name, bool fromDocuments, int delay);
inline engine::Sprite* createAnimationSprite(const std::string& name, bool fromDocuments = false,
                                             int delay = -1) {
    return createAnimationSprite(name.c_str(), fromDocuments, delay);
}
// p lies in the content-size rectangle centred on the sprite's position (anchor assumed in
// the middle; scale, rotation and parents are ignored).
bool isTouchSprite(engine::Sprite* sprite, engine::Point p);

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
