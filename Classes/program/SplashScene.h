// The first scene: the launch picture and the loading animation for five seconds of frame
// time, then the main menu.
#pragma once

#include "shell/intScene.h"

class SplashScene : public intScene {
public:
    void Run() override;
    void update(float dt) override;

    bool isDone() const { return m_done; }

private:
    bool m_done = false;
    float m_remaining = 5.0f;
};
