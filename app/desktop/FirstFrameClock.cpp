/*
 * Measures the time from startFirstFrameClock to the next noteFrameShown and logs it. Later frames
 * return at the flag, until another start sets the time and clears the flag again.
 */
#include "FirstFrameClock.h"

#include "engine/base/Log.h"

#include <chrono>

namespace desktop {
namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point& startedAt() {
    static Clock::time_point started = Clock::now();
    return started;
}

bool& shown() {
    static bool once = false;
    return once;
}

} // namespace

void startFirstFrameClock() {
    startedAt() = Clock::now();
    shown() = false;
}

void noteFrameShown(const char* renderer) {
    if (shown()) return;
    shown() = true;
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - startedAt()).count();
    engine::log(engine::LogLevel::Info, "desktop", "first frame shown after %.1f ms (%s)", ms,
                renderer ? renderer : "?");
}

} // namespace desktop
