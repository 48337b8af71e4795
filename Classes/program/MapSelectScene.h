// The world selection's scene; forwards the frame time to its screen.
#pragma once

#include "shell/intScene.h"

class MapWorldSelection;

class MapSelectScene : public intScene {
public:
    void Run() override;
    void update(float dt) override;

private:
    MapWorldSelection* m_layer = nullptr;
};
