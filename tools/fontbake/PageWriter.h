// Packs baked glyphs into one page and writes the .fnt text and the PNG.
#pragma once

#include "GlyphRaster.h"

#include <string>

namespace fontbake {

// Writes outBase + ".fnt" and outBase + ".png".
bool writeFont(BakedFont& font, const std::string& outBase, int pageWidth, std::string& error);

} // namespace fontbake
