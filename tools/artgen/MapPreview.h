// A review picture of a map description: its tiles as the battlefield lays them out, with the
// tower bases and decorations of its world on the areas, so tile sets can be judged together.
#pragma once

#include <string>

namespace artgen {

// Reads the map (mapc's grammar), takes every picture from root (a resources folder) and writes
// outPng at `scale` times the map's size. False, with a message, when anything is missing.
bool writeMapPreview(const std::string& root, const std::string& mapFile, const std::string& outPng,
                     int scale);

} // namespace artgen
