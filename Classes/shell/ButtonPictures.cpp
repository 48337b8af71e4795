#include "shell/ButtonPictures.h"

#include <cstdio>

namespace shell_detail {

std::string buttonPictureName(const char* pattern, const char* stem) {
    char name[256];
    // snprintf, not sprintf: a long stem is cut instead of running over the buffer.
    std::snprintf(name, sizeof name, pattern, stem ? stem : "");
    return name;
}

engine::Sprite* makePicture(const std::string& name) {
    // For now a plain sprite from the file; to become createAnimationSprite(name, false, -1)
    // so that a name may also be a cached frame or the first frame of an animation.
    return engine::Sprite::create(name);
}

} // namespace shell_detail
