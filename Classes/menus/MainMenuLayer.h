// The title screen: the title picture, a column of three large buttons (play, options, shop)
// and a row of three small ones (how to play, achievements, rate us). Options and how to
// play open as dialogs on top of it.
#pragma once

#include "shell/UserInterfaceLayer.h"

class MainMenuLayer : public UserInterfaceLayer {
public:
    MainMenuLayer();
    void onButtonPress(engine::Ref* sender);
    // Asks before quitting: a stray press must not throw the player out of the game.
    void onBackPressed() override;
    void onQuitAnswer(engine::Ref* box);
    // Enabled again when the last dialog over it closes: the buttons a screen-wide page hid
    // come back with it.
    void setEnable(bool enable) override;
};
