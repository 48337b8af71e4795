// The zombie kinds as artgen draws them: each kind's canvas, proportions and the gear that sets
// it apart, shared by the walk and death pictures (EnemyPictures) and the gear (EnemyGear).
#pragma once

#include "Canvas.h"

#include <vector>

namespace artgen {

enum class EnemyBody { Walker, Crawler, Flyer, Ghost };
enum class EnemyFacing { Left, Up, Down };
// What a kind wears on its head and over its torso, so its silhouette is its own.
enum class EnemyGear { None, Weeds, Drips, Bandages, Hat, Helm, Ice };

// One zombie kind: its canvas and the proportions its walk is drawn from. Lengths are in points.
struct EnemyKind {
    const char* name;
    EnemyBody body;
    int width, height;
    int frames, delayMs;
    unsigned skin, skinDark, shirt, pants;
    double headR, torsoW, torsoH, legLen, limbW;
    double stride;  // swing of the legs (radians)
    double lean;    // forward lean of the torso (radians)
    double armLift; // how far the arms reach up from straight ahead
    bool armour;    // iron plates on the shoulders and a horned helmet
    EnemyGear gear;
};

const std::vector<EnemyKind>& enemyKinds();

// The gear over a head of radius r centred on (hx, hy), drawn after the face.
void drawHeadGear(Canvas& c, const EnemyKind& k, double hx, double hy, EnemyFacing f);
// The gear over a torso whose box is (x, y, w, h), drawn after the shirt.
void drawTorsoGear(Canvas& c, const EnemyKind& k, double x, double y, double w, double h, EnemyFacing f);
// The wraith: a hooded shroud that floats above its shadow, at float phase p (0 … 1).
void drawGhost(Canvas& c, const EnemyKind& k, double p, EnemyFacing f);

} // namespace artgen
