/*
 * Writes the backdrops first; if that fails, the decorations are not attempted.
 */
#include "WorldPictures.h"

#include "BackdropKit.h"

namespace artgen {

bool drawWorldPictures(const std::string& root) {
    return writeWorldBackdrops(root) && writeAreaDecorations(root);
}

} // namespace artgen
