/*
 * Inverts the director's scale factor: 2 gives 0.5.
 */
#include "iFunction.h"

#include "engine/platform/Director.h"

float getRetinaRatio() { return 1.0f / engine::Director::instance()->getContentScaleFactor(); }
