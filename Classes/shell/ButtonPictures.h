// How the shell's buttons get their pictures: one stem, three names, one maker.
#pragma once

#include "engine/scene/Sprite.h"

#include <string>

namespace shell_detail {

// The stem filled into a button picture pattern ("%s.png", "%sPress.png", "%sDisable.png").
// Names are cut at 255 characters, like the fixed buffers the screens were drawn up with; a
// null stem counts as empty.
std::string buttonPictureName(const char* pattern, const char* stem);

// Every picture of the layer framework goes through here, so the way pictures are made
// (plain file, cached frame, animation script) is decided in one place.
engine::Sprite* makePicture(const std::string& name);

} // namespace shell_detail
