// For people who make their own maps: each scenery set drawn as a numbered sheet, and a table of
// its indices, written into the modding page between its markers.
#pragma once

#include <string>

namespace artgen {

// Reads the scenery sets' images from ROOT, writes DIR/scenery-SET.png for each and replaces the
// text between "<!-- scenery table -->" and "<!-- end of scenery table -->" in PAGE.
bool writeSceneryIndex(const std::string& root, const std::string& dir, const std::string& page);

} // namespace artgen
