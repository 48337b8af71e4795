// The one way to change scene: a new scene of type S replaces the running one (taking effect
// before the next frame) and is started with `start`; the director's reference keeps it.
#pragma once

#include "engine/platform/Director.h"

template <class S, class Start> void changeScene(Start start) {
    S* scene = new S();
    engine::Director::instance()->replaceScene(scene);
    start(*scene);
    scene->release();
}
