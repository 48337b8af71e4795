// What the tower pictures share: the towers' inks, the picture sizes, the four kinds and how
// each looks, and the parts that draw them (bodies, shooters, plots and auras, shots).
#pragma once

#include "ArtKit.h"

#include <string>

namespace artgen {

const Colour kOutline = rgb(0x2a1a12);
const Colour kTimber = rgb(0xa8743e), kTimberDark = rgb(0x5e3b1c);
const Colour kStone = rgb(0xa39a90), kStoneDark = rgb(0x5c544c);
const Colour kIron = rgb(0x8a929c), kIronDark = rgb(0x3c424a);
const Colour kTopA = rgb(0xb8342a); // the first top of a kind flies red
const Colour kTopB = rgb(0x2f5fae); // the second flies blue

constexpr int kTowerW = 80, kTowerH = 120; // a 2 × 2 block of 40-point tiles, and room to rise
constexpr double kBaseY = kTowerH - 4;     // the foot of the tower in the picture
constexpr int kShooterSize = 64;
constexpr double kPivotX = 32, kPivotY = 38; // the shooter's swivel in its picture

enum class Kind { Arrow, Slow, Bomb, Machine };
enum class Dir { Idle, Down, Left, Right, Up };

struct KindLook {
    Kind kind;
    const char* name;
    double bottomW, topW;
    int height[4]; // platform height above the foot, per level
    Colour accent;
};

const KindLook kKinds[] = {
    {Kind::Arrow, "arrow", 50, 44, {62, 70, 84, 78}, rgb(0x6f8f3a)},
    {Kind::Slow, "slow", 54, 50, {54, 62, 74, 72}, rgb(0x7fc24a)},
    {Kind::Bomb, "bomb", 66, 58, {46, 52, 62, 60}, rgb(0xd0642a)},
    {Kind::Machine, "machine", 58, 56, {52, 60, 72, 70}, rgb(0xe0b040)},
};

inline std::string levelName(const KindLook& k, int level) {
    return std::string(k.name) + std::to_string(level);
}

// The idle loop: four frames in which cloth sways, light flickers and smoke rises; frame 0 is
// the tower at rest.
constexpr int kIdleFrames = 4;
constexpr int kIdleDelayMs = 180;

// One frame of a tower level's idle loop (TowerBodies.cpp).
void drawTowerLevel(Canvas& c, const KindLook& k, int level, int frame);
// A level's shooter: idle and a shot in each of the four ways (TowerShooters.cpp).
bool writeShooter(const std::string& root, const KindLook& k, int level);
// The glow under a tower level with an aura, and each world's free plot with the building
// site (TowerPlots.cpp).
bool writeAura(const std::string& root, const KindLook& k, int level);
bool writePlots(const std::string& root);
// Every bullet the towers fire, and the flame on a burning enemy (TowerShots.cpp).
bool writeBullets(const std::string& root);
bool writeBurn(const std::string& root);

} // namespace artgen
