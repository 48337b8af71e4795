// Free helpers every screen uses: placing design-area art on other windows, angles, text,
// pictures and resource paths.
#pragma once

// 1 ÷ the director's content scale factor: how many window points one design point covers.
float getRetinaRatio();
