// The demo's one scene: zombies walking a road, a burning barrel, a gate health bar and two
// buttons (a sound and the music switch).
#pragma once

#include "engine/scene/Scene.h"

namespace engine {
class LabelBMFont;
class ProgressTimer;
} // namespace engine

namespace desktop {

class DemoScene : public engine::Scene {
public:
    static DemoScene* create();
    DemoScene();

    void update(float dt) override;

private:
    void buildField();
    void buildZombies();
    void buildGate();
    void buildMenu();
    void onSound(engine::Ref* sender);
    void onMusic(engine::Ref* sender);

    engine::ProgressTimer* m_gateBar = nullptr;
    engine::LabelBMFont* m_gateLabel = nullptr;
    float m_clock = 0.0f;
};

} // namespace desktop
