// Where the windowed game keeps the player's progress when the environment names no home.
#pragma once

#include "DesktopOptions.h"

namespace desktop {

// With neither HOME nor an absolute XDG_DATA_HOME the default save folder would follow
// whatever folder the game was started from, and the player's progress with it: the game
// refuses that folder unless --save-dir names one, and then says on stderr where it saves.
// False, said on stderr, when it refuses. Nothing to say when there is a home.
bool checkSaveFolder(const DesktopOptions& options);

} // namespace desktop
