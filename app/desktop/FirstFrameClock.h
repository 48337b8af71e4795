// How long the window took to show its first frame, said once in the log: start-up is what a
// player waits through before anything moves, and the start-up benchmark reads this line.
#pragma once

namespace desktop {

// Called first thing in main: the clock runs from here.
void startFirstFrameClock();
// Called after every frame the window shows; logs "first frame shown after N ms" once.
void noteFrameShown(const char* renderer);

} // namespace desktop
