/*
 * Joins the four worlds' scenery lists once, on the first call, and returns that same list from
 * then on.
 */
#include "SceneryTiles.h"

namespace artgen {

const std::vector<ScenerySet>& scenerySets() {
    static const std::vector<ScenerySet> sets = [] {
        std::vector<ScenerySet> all;
        for (auto world : {ashenScenery, fenScenery, desertScenery, frostScenery})
            for (ScenerySet& s : world()) all.push_back(std::move(s));
        return all;
    }();
    return sets;
}

} // namespace artgen
