// The art showcase: one look at everything a level draws, so the pictures can be judged
// together — every tower level on its plot with its shooters and aura glow, each zombie kind
// walking the road left, right, up and down and dying, a live fight of real towers and
// zombies (bullets in flight, splashes, burns, ground hazards, aura tints, life bars), a
// building site, the tower ring open over a free plot, and the battle screen's frame and
// counters over it all.
#pragma once

#include "combat/CombatInterfaces.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Scene.h"

#include <memory>
#include <string>
#include <vector>

class TileMapLayer;
class EffectLayer;

namespace desktop {

class DemoShowcaseBattle;

// It hosts the live battle as a level would: the battlefield's parent, with the effect layer
// over the map. Hearts and coins are counted but the HUD stays the mock-up it is.
class DemoShowcase : public engine::Scene, public BattleHost {
public:
    static DemoShowcase* create();
    DemoShowcase();
    ~DemoShowcase() override;

    void update(float dt) override;

    void addHearts(int amount) override;
    int getHearts() const override;
    void addCoins(int amount) override;
    void createBloodFx(engine::Point point) override;
    void createCoinFx(engine::Point point, float scale) override;
    engine::Node* getEffectNode() override;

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
    void dressAreas();
    void walkZombies();
    void layNapalm();
    void openRing();
    void addHud();
    void addReplay(const std::string& name, engine::Node* parent, const engine::Point& position,
                   const engine::Point& anchor, int z);
    void show(Replay& replay);
    void replayAll(float dt);

    engine::Point blockCentre(int column, int row) const;
    engine::Point tileCentre(float column, float row) const;

    TileMapLayer* m_map = nullptr;
    EffectLayer* m_effects = nullptr;
    std::unique_ptr<DemoShowcaseBattle> m_battle;
    std::vector<Replay> m_replays;
    int m_hearts = 20;
    int m_coins = 0;
};

} // namespace desktop
