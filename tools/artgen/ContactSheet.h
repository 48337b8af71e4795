// Review sheets: one PNG per resource folder showing each of its pictures with its name.
#pragma once

#include <string>

namespace artgen {

// Walks root and writes outDir/<folder with '/' as '_'>.png for every folder holding PNGs.
// Sheets are for people, never packaged: they go outside resources/.
bool writeContactSheets(const std::string& root, const std::string& outDir);

} // namespace artgen
