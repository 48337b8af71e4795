// The pictures of the engine's demo scene: a zombie, a three-state button, a bar and a
// patch of battlefield.
#pragma once

#include <string>

namespace artgen {

// Writes every demo picture into dir; false when a file cannot be written.
bool drawDemoPictures(const std::string& dir);

} // namespace artgen
