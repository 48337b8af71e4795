// The live corner of the showcase: real towers on plots inside and beside the road loop firing
// at real zombies walking the showcase road, so bullets, splashes, burns, ground hazards, aura
// tints, blood, coins and life bars are seen exactly as a level plays them; and the free plot
// at the top right kept under construction, its site started again each time it finishes.
#pragma once

#include <cstddef>

class TileMapLayer;
struct STileTypeData;

namespace engine {
class Node;
}

namespace desktop {

class DemoShowcaseBattle {
public:
    // map's parent is the battle host; effects is the host's effect node, a clock root of its
    // own like the map. Both outlive the battle.
    DemoShowcaseBattle(TileMapLayer* map, engine::Node* effects);
    // Every actor goes with the battle: they point into the map and the effect node.
    ~DemoShowcaseBattle();
    DemoShowcaseBattle(const DemoShowcaseBattle&) = delete;
    DemoShowcaseBattle& operator=(const DemoShowcaseBattle&) = delete;

    // One frame of play, as a level steps it. The first one also plays the opening seconds,
    // so even the first picture shows the fight under way.
    void step(float dt);

private:
    void play(float dt);
    void placeTowers();
    void buildSite();
    void keepSiteBuilding();
    void spawn(float dt);

    TileMapLayer* m_map;
    engine::Node* m_effects;
    STileTypeData* m_siteCell = nullptr;
    int m_siteId = -1;
    float m_spawnWait = 0;
    size_t m_nextKind = 0;
    bool m_warm = false;
};

} // namespace desktop
