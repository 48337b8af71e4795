// The application the desktop launcher runs until the game's own shell takes its place:
// a small scene of ours that exercises sprites, actions, a menu, labels, a progress bar,
// particles, music and a sound effect.
#pragma once

#include "engine/platform/Application.h"

namespace desktop {

class DemoApp : public engine::Application {
public:
    // battlefield: open the sample battlefield instead of the engine's demo scene.
    explicit DemoApp(bool battlefield = false) : m_battlefield(battlefield) {}

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    bool m_battlefield;
};

} // namespace desktop
