// The art showcase: one look at everything a level draws, so the pictures can be judged
// together — every tower level on its plot with its shooters and aura glow, each zombie kind
// walking the road left, right, up and down and dying, the ground hazards, bullets in flight,
// a building site, the tower ring open over a free plot, and the battle screen's frame and
// counters over it all.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Scene.h"

#include <string>
#include <vector>

class TileMapLayer;

namespace desktop {

class DemoShowcase : public engine::Scene {
public:
    static DemoShowcase* create();
    DemoShowcase();

private:
    // A picture that plays once and is shown again every few seconds (deaths, shots, blood).
    struct Replay {
        std::string name;
        engine::Point position;
        engine::Point anchor;
        int z = 0;
        engine::Node* parent = nullptr;
        engine::Node* shown = nullptr;
        float age = 0; // seconds since it was last made
    };

    void buildTowers();
    void buildSite();
    void walkZombies();
    void layHazards();
    void fireBullets();
    void openRing();
    void addHud();
    void addReplay(const std::string& name, engine::Node* parent, const engine::Point& position,
                   const engine::Point& anchor, int z);
    void show(Replay& replay);
    void replayAll(float dt);

    engine::Point blockCentre(int column, int row) const;
    engine::Point tileCentre(float column, float row) const;

    TileMapLayer* m_map = nullptr;
    std::vector<Replay> m_replays;
};

} // namespace desktop
