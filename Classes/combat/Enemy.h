// What every enemy kind shares: hit points, a walking state and a speed.
#pragma once

#include "battlefield/TileObject.h"

enum EEnemyState {
    ENEMY_STATE_NONE = 0,
    ENEMY_STATE_SLOW = 1,
    ENEMY_STATE_WALK = 2,
    ENEMY_STATE_FAST = 3, // a quicker walk animation; nothing in the game enters it yet
    ENEMY_STATE_DEAD = 4,
    ENEMY_STATE_ESCAPED = 5,
};

class Enemy : public TileObject {
public:
    Enemy() : TileObject(OBJECT_ENEMY, false) {}

    // hp += amount.
    virtual void addHP(float amount) { m_hp += amount; }
    float getHP() const { return m_hp; }
    void setHP(float hp) { m_hp = hp; }
    EEnemyState getState() const { return m_state; }
    // Layer units per second.
    float getSpeed() const { return m_speed; }

protected:
    void storeState(EEnemyState state) { m_state = state; }
    void setSpeed(float speed) { m_speed = speed; }

private:
    float m_hp = 0;
    EEnemyState m_state = ENEMY_STATE_NONE;
    float m_speed = 0;
};
