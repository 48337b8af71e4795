// What the battle screen's interface pictures share: their inks, the weathered plank and the
// round medallion the buttons stand on, a button's three states from one drawing, and the icons,
// each drawn round (cx, cy) at about 2 × s across.
#pragma once

#include "ArtKit.h"

#include <functional>
#include <string>

namespace artgen::hud {

const Colour kOutline = rgb(0x2a1a12);
const Colour kWoodLight = rgb(0xa8743f), kWoodDark = rgb(0x6a4122);
const Colour kParchLight = rgb(0xf4e2b8), kParchDark = rgb(0xcfae72);
const Colour kIronLight = rgb(0x9aa0a8), kIronDark = rgb(0x4a5058);
const Colour kGoldLight = rgb(0xffe27a), kGoldDark = rgb(0xc8861a);

using Draw = std::function<void(Canvas&)>;

// Weathered planks: the shaded board, a few grain lines that never repeat exactly along a long
// frame, and a rivet near each end so it reads as bolted on.
void plank(Canvas& c, double x, double y, double w, double h, int seed);
// The round wooden medallion every battle button stands on: an iron rim, a parchment face for
// the icon, a shadow underneath so it lifts off the map.
void medallion(Canvas& c, double cx, double cy, double r, const Colour& rimLight, const Colour& rimDark);
// "STEM.png", "STEMPress.png" and "STEMDisable.png", as the game's menu items ask for them: one
// drawing gives all three states, so they always match.
bool buttonPictures(const std::string& root, const std::string& stem, int w, int h, const Draw& draw);

void heartPath(Canvas& c, double cx, double cy, double s);
void heart(Canvas& c, double cx, double cy, double s);
void coin(Canvas& c, double cx, double cy, double r);
void triangleRight(Canvas& c, double x, double cy, double w, double h);
void pauseBars(Canvas& c, double cx, double cy, double s);
void arrowIcon(Canvas& c, double cx, double cy, double s);
void slowIcon(Canvas& c, double cx, double cy, double s);
void bombIcon(Canvas& c, double cx, double cy, double s);
void machineIcon(Canvas& c, double cx, double cy, double s);
void bottle(Canvas& c, double cx, double cy, double s);
void star(Canvas& c, double cx, double cy, double r, const Colour& light, const Colour& dark);
void rocket(Canvas& c, double cx, double cy, double s);
void hammer(Canvas& c, double cx, double cy, double s);
void wrench(Canvas& c, double cx, double cy, double s);
void cross(Canvas& c, double cx, double cy, double s);
void healIcon(Canvas& c, double cx, double cy, double s);

// The HUD's frames, counters and side pillars (BattleHud.cpp), the tower ring and the wave
// preview's sign (TowerRing.cpp), the item buttons and their selection marks (ItemButtons.cpp).
bool writeHud(const std::string& root);
bool writeRing(const std::string& root);
bool writeWaveTimes(const std::string& root);
bool writeItems(const std::string& root);
bool writeMarks(const std::string& root);

} // namespace artgen::hud
