/*
 * Turns the finger's side into parent units: a scale of 0.5 doubles it.
 */
#include "shell/TouchTargets.h"

#include "iFunction.h"

engine::Size fingerSize(float parentScale) {
    const float side = kFingerPoints * getRetinaRatio() / (parentScale > 0 ? parentScale : 1);
    return engine::Size(side, side);
}
