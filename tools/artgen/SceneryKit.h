// The one kit every world's scenery is drawn with: a world's inks, and the moves its pieces
// share (outlined strokes, outlines from point lists, lamp glows, fences that join up, capped
// boulders, barrels and crates). A piece of one world differs from its kin in another only by
// the ink and the numbers it passes here.
#pragma once

#include "ArtKit.h"
#include "TileKit.h"

#include <functional>
#include <initializer_list>

namespace artgen {

// Where a boulder's cap (snow, moss) sits, as fractions of the boulder: shifted left by
// `shift` of its half width, centred `rise` of its height up, `width` of its half width wide.
struct BoulderCap {
    double shift, rise, width;
};

// The colours one world draws its scenery with, and the shape of what lies on its stones.
struct SceneryInk {
    Colour outline;
    Colour stone, stoneDark; // masonry, gravestones, posts' footings
    Colour rock, rockDark;   // boulders as they lie in the open
    Colour wood, woodDark;   // trunks, stumps, barrels, crates
    Colour iron;             // railings, hoops, lamp posts
    Colour cap, capDark;     // what settles on things: snow, moss, loose earth
    Colour water, waterDark; // standing water: pools in the fen, ice in the frost
    Colour lamp;             // lantern light, or the fen's marsh glow
    BoulderCap boulderCap;
};

const SceneryInk& ashenInk();
const SceneryInk& fenInk();
const SceneryInk& desertInk();
const SceneryInk& frostInk();

struct Point {
    double x, y;
};

// A closed outline through the points, added to the current path (not filled).
void polygon(Canvas& c, std::initializer_list<Point> points);
// Strokes what `path` draws twice: wide in `outline`, then narrower in `colour` on top, which
// is how the scenery draws branches, posts, bones and bars.
void outlinedStroke(Canvas& c, const Colour& outline, double outlineWidth, const Colour& colour, double width,
                    const std::function<void()>& path);
// A rectangle, or a rounded one, on a fresh path, shaded in the world's outline.
void block(Canvas& c, const SceneryInk& ink, double x, double y, double w, double h, const Colour& light,
           const Colour& dark, double lineWidth);
void roundedBlock(Canvas& c, const SceneryInk& ink, double x, double y, double w, double h, double radius,
                  const Colour& light, const Colour& dark, double lineWidth);
// Three soft discs of light round a lamp, the largest first; radius(i) for i = 3, 2, 1.
void glow(Canvas& c, double x, double y, const Colour& light, double alpha,
          const std::function<double(int)>& radius);

// The dark strip a row piece casts along its foot, from `from` to `to` (0 and 40 at open ends).
void rowShadow(Canvas& c, double from, double to, double top, double alpha);

// An iron railing whose rails reach both tile edges at the same heights, so pieces in a row
// join; a stone post closes the left end, the right end or neither. `finish` draws what tops
// the bars (between from and to) and `postCap` what tops a post standing at x.
struct RailingFinish {
    std::function<void(Canvas&, double from, double to)> bars;
    std::function<void(Canvas&, double x)> postCap;
};
void ironRailing(Canvas& c, const SceneryInk& ink, bool leftPost, bool rightPost,
                 const RailingFinish& finish);

// A lumpy boulder standing on `base`, in the world's rock ink; with its cap of the world's
// cap ink where `capped`.
void boulder(Canvas& c, const SceneryInk& ink, double cx, double base, double w, double h, bool capped);

// A barrel with two hoops of the world's iron standing on its shadow, `top` its upper edge;
// what fills it is the piece's own.
void hoopedBarrel(Canvas& c, const SceneryInk& ink, double top, const Colour& light, const Colour& dark);
// A crate with a diagonal brace across its face.
void bracedCrate(Canvas& c, const SceneryInk& ink, double x, double y, double w, double h,
                 const Colour& light, const Colour& dark, const Colour& brace, double lineWidth);

// What lies on and round things, in the world's cap and water inks: a rounded cap of snow, a
// drift of it, a mound of dug earth, a spike of ice, a pool with a glint, a glowing toadstool.
void snowCap(Canvas& c, const SceneryInk& ink, double x, double y, double w, double h);
void snowDrift(Canvas& c, const SceneryInk& ink, double left, double right, double base, double height);
void earthMound(Canvas& c, const SceneryInk& ink, double left, double right, double base, double height);
void iceShard(Canvas& c, const SceneryInk& ink, double x, double base, double w, double h, double lean);
void pool(Canvas& c, const SceneryInk& ink, double cx, double cy, double rx, double ry);
void toadstool(Canvas& c, const SceneryInk& ink, double x, double base, double s);

} // namespace artgen
