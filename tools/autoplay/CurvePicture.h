// The balance curve as a PNG, drawn with SDL surfaces and a small pixel font of our own: stars
// (top) and the share of hearts left (bottom) by level, one coloured line per strategy, the
// model's targets as a thick white line where the campaign page states them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace autoplay {

struct CurveSeries {
    std::string name;
    std::uint32_t rgb = 0xffffff;
    bool target = false; // drawn thick, under the strategies
    // (level, value) in level order; stars 0..3, hearts left 0..1.
    std::vector<std::pair<int, double>> stars, hearts;
};

bool drawCurvePicture(const std::string& path, int lastLevel, const std::vector<CurveSeries>& series);

} // namespace autoplay
