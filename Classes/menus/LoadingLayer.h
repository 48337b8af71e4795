// The loading screen: the full-screen loading picture and one zombie kind, picked at random,
// walking to the right; once its walk is over it is replaced by its dying animation.
#pragma once

#include "base/parentLayer.h"

namespace engine {
class Sprite;
}
struct SEnemyInfo;

class LoadingLayer : public parentLayer {
public:
    // The walk's action tag, by which the layer tells whether the walk is over.
    static constexpr int WALK_ACTION_TAG = 4444;

    LoadingLayer();
    void loops(float dt) override;

    int getLoopCount() const { return m_loops; }
    // The walking zombie, or null once it has died (or when the catalogue has no kind).
    engine::Sprite* getWalker() const { return m_walker; }
    const SEnemyInfo* getEnemy() const { return m_enemy; }

private:
    int m_loops = 0;
    engine::Sprite* m_walker = nullptr; // a child of the layer
    SEnemyInfo* m_enemy = nullptr;      // the catalogue's record, not owned
};
