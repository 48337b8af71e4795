// The game's assertion: a log line always, and a stop in debug builds; release builds carry on.
#pragma once

#include "engine/base/Log.h"

#include <cassert>

inline void gameAssert(bool condition, const char* message) {
    if (condition) return;
    engine::log(engine::LogLevel::Error, "assert", "Assert failed: %s", message);
    assert(condition && "see the log line above");
}
