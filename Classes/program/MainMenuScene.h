// The title screen's scene. RunOption says where the player came from, so the title music
// is not restarted when it is already playing.
#pragma once

#include "shell/intScene.h"

#include <string>

class MainMenuScene : public intScene {
public:
    void Run() override {}
    void RunOption(std::string origin);
    // The one way screens go back to the title: a new menu scene replaces the running one.
    static void go(const std::string& origin);
};
