// The title screen. For now a short screen of ours: the title picture and the play signboard
// leading to the world selection; the full menu (options, shop, how to play) replaces it.
#pragma once

#include "shell/UserInterfaceLayer.h"

class MainMenuLayer : public UserInterfaceLayer {
public:
    MainMenuLayer();
    void onButtonPress(engine::Ref* sender);
};
