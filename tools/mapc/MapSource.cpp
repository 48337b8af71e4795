/*
 * Turns the text of a map description into a MapSource in one pass, stopping at the first fault
 * with a message that names the line. A flag switches between two modes: keyword lines, split into
 * words, and grid rows, kept as raw characters. Whole-file demands, such as a closed grid and at
 * least one tile set, are checked once the text has run out.
 */
#include "MapSource.h"

#include <sstream>

namespace mapc {

bool parseMapSource(const std::string& text, MapSource& out, std::string& error) {
    out = MapSource();
    std::istringstream in(text);
    std::string line;
    int number = 0;
    bool inGrid = false, sawGrid = false;
    // Captures the line counter by reference, so a message names the line being read, or the last
    // one once the loop is over.
    auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(number) + ": " + what;
        return false;
    };
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Grid rows must be handled before comments are cut, because '#' is a road here.
        if (inGrid) {
            if (line == "end") {
                inGrid = false;
                continue;
            }
            // The first row sets the width for the rest.
            if (!out.grid.empty() && line.size() != out.grid[0].size())
                return fail("grid row of " + std::to_string(line.size()) + " cells, expected " +
                            std::to_string(out.grid[0].size()));
            for (char c : line)
                if (std::string(".#+<>^v123456789ABCDEFGHITasbmde").find(c) == std::string::npos)
                    return fail(std::string("unknown grid character '") + c + "'");
            if (out.grid.empty()) out.gridLine = number;
            out.grid.push_back(line);
            continue;
        }
        std::istringstream words(line.substr(0, line.find('#')));
        std::string key;
        if (!(words >> key)) continue;
        std::string rest;
        if (key == "tilesize") {
            if (!(words >> out.tileWidth >> out.tileHeight) || out.tileWidth <= 0 || out.tileHeight <= 0)
                return fail("expected tilesize WIDTH HEIGHT");
        } else if (key == "tileset") {
            TileSetSource t;
            if (!(words >> t.name >> t.image >> t.imageWidth >> t.imageHeight) || t.imageWidth <= 0 ||
                t.imageHeight <= 0)
                return fail("expected tileset NAME IMAGE WIDTH HEIGHT");
            if (out.tileSets.size() == 3) return fail("at most three tile sets (ground and two of scenery)");
            out.tileSets.push_back(t);
        } else if (key == "ground") {
            if (!(words >> out.groundTile) || out.groundTile < 0) return fail("expected ground LOCAL");
        } else if (key == "place") {
            Placement p;
            // Column and row go unchecked against the grid, which may come later in the text.
            if (!(words >> p.set >> p.local >> p.column >> p.row) || p.set < 1 || p.set > 2 || p.local < 0)
                return fail("expected place SET(1 or 2) LOCAL COLUMN ROW");
            out.scenery.push_back(p);
        } else if (key == "map") {
            inGrid = sawGrid = true;
            continue;
        } else {
            return fail("unknown keyword '" + key + "'");
        }
        // Catches leftovers: "ground 5 6" fails on '6'.
        if (words >> rest) return fail("unexpected '" + rest + "'");
    }
    if (inGrid) return fail("grid without 'end'");
    if (!sawGrid || out.grid.empty() || out.grid[0].empty()) return fail("no map grid");
    if (out.tileSets.empty()) return fail("no tile set");
    return true;
}

} // namespace mapc
