// The balance curve as a PNG, drawn with SDL surfaces and a small pixel font of our own: a panel
// per world with the share of hearts the planning strategy kept on each level (its stars as the
// dots' colours, a cross where it lost), the plain mixed strategy beside it, and the curve's
// targets.
#pragma once

#include <string>
#include <vector>

namespace autoplay {

struct PanelPoint {
    int level = 1;    // within the world, 1..18
    double share = 0; // of the hearts kept, 0..1
    int stars = -1;   // of a won level; -1 lost
};

struct WorldPanel {
    std::string name;
    std::vector<PanelPoint> best, mixed; // in level order
};

bool drawWorldPanels(const std::string& path, const std::vector<WorldPanel>& worlds);

} // namespace autoplay
