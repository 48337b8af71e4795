// The one way the game makes pictures: sprites and frame animations from the resource
// package (or the picture files beside it).
#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Sprite.h"

#include <string>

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
