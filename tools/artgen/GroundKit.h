// What every world's ground set is drawn with: the road band through a tile towards its exits,
// paving laid along it, the end point's arch, and marks scattered on plain ground.
#pragma once

#include "ArtKit.h"
#include "TileKit.h"

#include <functional>
#include <string>
#include <vector>

namespace artgen::ground {

enum Exit { Left = 1, Right = 2, Up = 4, Down = 8 };

// What one world's ground set is made of. Every world draws the same local numbers with the
// same road geometry, so any map plays on any world; only the materials change.
struct GroundLook {
    std::string name;
    std::function<void(Canvas&)> ground;          // the plain tile
    std::function<void(Canvas&, int exits)> road; // the band, drawn over the ground
    std::function<void(Canvas&)> gate;            // the end point's building
    Colour arrow, arrowOutline;                   // the one-way arrow; outline alpha 0 for none
};

// The road band runs through the tile centre towards each exit. Arms reach past the edge and
// the tile clips them, so the band meets its neighbour's band at the same width and offsets.
void bandPath(Canvas& c, int exits);
void roadBand(Canvas& c, int exits, double width, const Colour& colour);
// Paints `detail` only where a band of `width` lies: the band goes into a group, the detail
// lands on top of it alone, and the group is laid onto the tile.
void insideBand(Canvas& c, int exits, double width, const Colour& base, const std::function<void()>& detail);
// Two strips along the band's sides between widths `outer` and `inner`, as a ring stroke.
void bandSides(Canvas& c, int exits, double outer, double inner, const Colour& colour);
// Stones laid in rows: every row starts a joint on the tile edge and every joint on the edge
// is mortar on both sides, so the stones run on into the next tile without a step.
void pavingStones(Canvas& c, double rowHeight, const std::vector<std::vector<double>>& joints,
                  const Colour& light, const Colour& dark, const Colour& outline, double radius);
// The end point's arch: a building filling the tile, so a road arriving from any side runs up
// to its wall and into the dark doorway where two eyes wait.
void archGate(Canvas& c, const Colour& light, const Colour& dark, const Colour& outline,
              const std::function<void()>& joints, const Colour& eyes);
void stoneJoints(Canvas& c, const Colour& colour);
// Small marks on plain ground keep clear of the edges, so neighbouring tiles meet on the bare
// colour; few and faint, because the one ground tile repeats over the whole field.
void groundMarks(int count, int seed, const std::function<void(double x, double y, int i)>& mark);
// The same for marks that spread up to `reach` either side of their point.
void widerGroundMarks(int count, int seed, double reach,
                      const std::function<void(double x, double y, int i)>& mark);

// The four worlds' ground sets, in the order of the worlds (GroundLooks.cpp).
const std::vector<GroundLook>& groundLooks();

} // namespace artgen::ground
