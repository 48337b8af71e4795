// The screen of a level being played. For now a short screen of ours that names the level,
// counts its steps and leads back to the world selection; the battlefield, the HUD and the
// play states replace it.
#pragma once

#include "shell/UserInterfaceLayer.h"

struct SAchievementData;

class GameLayer : public UserInterfaceLayer {
public:
    GameLayer(int world, int level);

    void loops(float dt) override;
    void onButtonPress(engine::Ref* sender);

    // Reports a completed achievement (registered with the achievements by the menus).
    static void onAchievementsActive(SAchievementData* achievement);

    int getWorld() const { return m_world; }
    int getLevel() const { return m_level; }
    int getStepCount() const { return m_steps; }
    float getPlayedTime() const { return m_played; }

private:
    int m_world;
    int m_level;
    int m_steps = 0;
    float m_played = 0;
};
