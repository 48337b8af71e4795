// Saves what a renderer last drew as a PNG file.
#pragma once

#include "engine/render/Renderer.h"

#include <string>

namespace engine {

// False, with a log line, when the renderer does not rasterise (a recording-only headless
// renderer) or the file cannot be written.
bool saveScreenshot(Renderer& renderer, const std::string& pngPath);

} // namespace engine
