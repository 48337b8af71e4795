/*
 * Builds the table of scenery sets on the first call, two sets for each of four worlds, and hands
 * later callers the same table.
 */
#include "SceneryTiles.h"

namespace artgen {

const std::vector<ScenerySet>& scenerySets() {
    static const std::vector<ScenerySet> sets{
        {"trees", 1, treeSet()},          {"graves", 1, graveSet()}, {"reeds", 2, reedSet()},
        {"swampwood", 2, swampwoodSet()}, {"cacti", 3, cactusSet()}, {"adobe", 3, adobeSet()},
        {"icerocks", 4, icerockSet()},    {"ruins", 4, ruinSet()},
    };
    return sets;
}

} // namespace artgen
