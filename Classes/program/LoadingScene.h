// Shows the loading screen for half a second of frame time, then builds the next scene.
#pragma once

#include "shell/ELoadingMode.h"
#include "shell/intScene.h"

#include <string>

class LoadingLayer;

class LoadingScene : public intScene {
public:
    void Run() override {}
    void RunMode(ELoadingMode mode, std::string origin);
    // The one way screens leave for the world selection or a level: a new loading scene
    // replaces the running one and runs that mode; origin is the caller's class name.
    static void go(ELoadingMode mode, const std::string& origin);
    void update(float dt) override;

private:
    void goOn();

    ELoadingMode m_mode = LOADING_GAME;
    std::string m_origin;
    float m_remaining = 0.5f;
    LoadingLayer* m_layer = nullptr;
};
