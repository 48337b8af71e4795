#include "shell/ButtonPictures.h"

#include "iFunction.h"
#include "media/iFunctionSprites.h"

#include <cstdio>

namespace shell_detail {

std::string buttonPictureName(const char* pattern, const char* stem) {
    char name[256];
    // snprintf, not sprintf: a long stem is cut instead of running over the buffer.
    std::snprintf(name, sizeof name, pattern, stem ? stem : "");
    return name;
}

engine::Sprite* makePicture(const std::string& name) {
    // A name may be a packaged frame or the first frame of an animation as well as a file.
    return createAnimationSprite(name, false, -1);
}

} // namespace shell_detail
