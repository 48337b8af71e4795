// What the world pictures are drawn with: skies, a glowing sun or moon, rolling ridges, stars,
// things spread along the width, and the reeds and cacti that grow both in the backdrops and on
// the 2 × 2 decorations.
#pragma once

#include "ArtKit.h"
#include "Palette.h"

#include <functional>
#include <string>

namespace artgen {

// The backdrops' size: one height, and widths of 3:2, 16:9 and 9:4: cut to any window from 4:3
// to 21:9, a page loses at most about a tenth.
constexpr int kHeight = 640;
constexpr int kNormalWidth = 960, kWideWidth = 1136, kExtraWideWidth = 1440;

void paintSky(Canvas& c, const Colour& top, const Colour& bottom, double bottomAt);
// The light comes from the top left in every world, so the sun or moon hangs there.
void glowDisc(Canvas& c, double cx, double cy, double r, const Colour& light, const Colour& rim,
              const Colour& outline);
// A rolling ridge from the left edge to the right and down to the bottom; far ridges go
// without outline so they sit back in the haze.
void ridge(Canvas& c, double baseY, double amplitude, double period, double phase, const Colour& top,
           const Colour& bottom, const Colour* outline);
void stars(Canvas& c, int count, double maxY, double alpha);
// Things spread along the width: the wide picture gets more of them, not stretched ones.
void alongWidth(Canvas& c, double spacing, const std::function<void(double x, int i)>& draw);
void reeds(Canvas& c, double x, double y, const Palette& p);
void cactus(Canvas& c, double x, double y, double s, const Palette& p);

// The world selection's backgrounds, normal and wide (WorldBackdrops.cpp), and the decorations
// of a 2 × 2 area in the second to fourth worlds (AreaDecorations.cpp).
bool writeWorldBackdrops(const std::string& root);
bool writeAreaDecorations(const std::string& root);
// The first world's two, drawn with the battlefield's tiles: a thicket and a heap of rubble.
bool writeFirstWorldDecorations(const std::string& root);

} // namespace artgen
