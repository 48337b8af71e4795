// A headless renderer that also draws pixels, with SDL's software renderer, so tests and
// tools can look at a frame or save it as PNG without a display.
#pragma once

#include "engine/render/headless/HeadlessRenderer.h"

#include <memory>

namespace engine {

// Never null: if the software renderer cannot be made, the result only records (and says so
// in a log line), and reading pixels from it fails.
std::unique_ptr<HeadlessRenderer> createRasterisingHeadlessRenderer(int width, int height);

} // namespace engine
