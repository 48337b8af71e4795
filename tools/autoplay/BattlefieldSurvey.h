// What the bot knows of a battlefield before it builds: the plots (and the decorations a
// constructor could turn into plots), the road tiles, and how much road a tower on each plot
// would see. Read from the map as a player reads the screen.
#pragma once

#include "engine/base/Geometry.h"

#include <vector>

class TileMapLayer;
struct STileTypeData;

namespace autoplay {

struct SurveyedArea {
    STileTypeData* area = nullptr; // the top-left tile of the 2 × 2 area
    engine::Point centre;          // in battlefield coordinates
};

class BattlefieldSurvey {
public:
    explicit BattlefieldSurvey(const TileMapLayer& map);

    const std::vector<SurveyedArea>& plots() const { return m_plots; }
    const std::vector<SurveyedArea>& decorations() const { return m_decorations; }
    const std::vector<engine::Point>& road() const { return m_road; }
    // The road tiles whose centre lies within `radius` of `centre`.
    int roadSeen(engine::Point centre, float radius) const;
    // A decoration the constructor cleared is a plot from then on.
    void promoteToPlot(const STileTypeData* decoration);

private:
    std::vector<SurveyedArea> m_plots;
    std::vector<SurveyedArea> m_decorations;
    std::vector<engine::Point> m_road;
};

} // namespace autoplay
