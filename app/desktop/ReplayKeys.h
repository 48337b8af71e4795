// The words a replay writes for the desktop keys it keeps: one table, read both ways by the
// recorder, the reader and the playback.
#pragma once

#include "DesktopKeys.h"

#include <optional>
#include <string>

namespace desktop {

// nullptr for a key the format has no word for (fullscreen, none): it is left out of a replay.
const char* replayKeyName(KeyAction action);
std::optional<KeyAction> replayKeyAction(const std::string& name);

} // namespace desktop
