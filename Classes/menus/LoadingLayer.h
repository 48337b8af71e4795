// The loading screen. For now the loading picture alone; the walking enemy joins it with
// the enemy catalogue's screen.
#pragma once

#include "shell/parentLayer.h"

class LoadingLayer : public parentLayer {
public:
    LoadingLayer();
    void loops(float dt) override;

    int getLoopCount() const { return m_loops; }

private:
    int m_loops = 0;
};
