// Pictures and animations described as code: a drawing function per picture, or per frame of
// an animation, written under the resources folder with the names the game asks for.
#pragma once

#include "Canvas.h"

#include <functional>
#include <string>

namespace artgen {

// Draws `name` (a path below root, such as "Default@2x.png") at w × h; false on a write error.
bool writePicture(const std::string& root, const std::string& name, int w, int h,
                  const std::function<void(Canvas&)>& draw);

struct AnimationSpec {
    std::string prefix; // "UI/menu/loading-for-app": frames are prefix__000.png, prefix__001.png …
    int width = 0, height = 0;
    int frames = 1;
    int delayMs = 100;
    bool loop = true; // false plays once
};

// Writes every frame (draw gets the frame number and the count) and the animation script
// prefix__000.xml beside the first frame.
bool writeAnimation(const std::string& root, const AnimationSpec& animation,
                    const std::function<void(Canvas&, int frame, int frames)>& draw);

} // namespace artgen
