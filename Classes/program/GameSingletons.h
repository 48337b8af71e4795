// Closing every game singleton at once, actors first (they point into the catalogues), so a
// test, a benchmark or a replay starts from nothing loaded, counted or pinned.
#pragma once

void closeGameSingletons();
