// A level being played: drives its GameLayer in fixed sub-steps of at most 1/60 s, scaled by
// the speed multiple.
#pragma once

#include "shell/intScene.h"

class GameLayer;

class GameScene : public intScene {
public:
    void Run() override;
    void update(float dt) override;
    void setMultipleTime(int multiple) { m_multiple = multiple; }
    int getMultipleTime() const { return m_multiple; }
    GameLayer* getGameLayer() const { return m_layer; }

    // The steps one frame of `frameTime` seconds is cut into (at most 25; the rest of a very
    // long frame is dropped so play never races ahead after a stall).
    static int subSteps(float frameTime, float* steps);

private:
    GameLayer* m_layer = nullptr;
    int m_multiple = 1;
};
