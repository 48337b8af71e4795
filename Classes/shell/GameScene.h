// A level being played: drives its GameLayer in fixed sub-steps of at most 1/60 s, scaled by
// the speed multiple.
#pragma once

#include "engine/base/RefPtr.h"
#include "shell/intScene.h"

class GameLayer;

class GameScene : public intScene {
public:
    GameScene();
    ~GameScene() override;
    void Run() override;
    // The frame's update: advance(dt).
    void update(float dt) override;
    // One frame of play: `frameTime` cut into sub-steps, each run × the speed multiple. The
    // one entry of play time, so a replay of the same frame times gives the same level.
    void advance(float frameTime);
    void setMultipleTime(int multiple) { m_multiple = multiple; }
    int getMultipleTime() const { return m_multiple; }
    GameLayer* getGameLayer() const { return m_layer.get(); }
    // The next frame's time is dropped: coming back from the background must not fast-forward
    // the level by the time it was away.
    void discardNextFrame() { m_discardNext = true; }

    // The steps one frame of `frameTime` seconds is cut into (at most 25; the rest of a very
    // long frame is dropped so play never races ahead after a stall).
    static int subSteps(float frameTime, float* steps);

private:
    engine::RefPtr<GameLayer> m_layer;
    int m_multiple = 1;
    bool m_discardNext = false;
};
